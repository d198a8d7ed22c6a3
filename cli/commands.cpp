// The checker's commands on program files: run and report.
#include "cli/commands.h"

#include <filesystem>
#include <fstream>

#include "common/text_utils.h"
#include "platform/cp1251.h"
#include "turing/execution.h"
#include "turing/inputs.h"
#include "turing/program_file.h"
#include "turing/report.h"

namespace emu::cli {

namespace {

enum class TFileKind { Turing, Markov, Unknown };

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TFileKind ProgramKind(const std::string& path) {
  if (EndsWith(path, ".trn")) return TFileKind::Turing;
  if (EndsWith(path, ".mar")) return TFileKind::Markov;
  return TFileKind::Unknown;
}

// A Turing program read as the window's open command reads it, with the
// window's texts for a refused file.
struct TLoadedMachine {
  TTuringMachine Machine;
  TRunStatus Status;
  TCommentLines Comments;
  std::string FileName;
};

std::optional<TLoadedMachine> LoadProgram(const std::string& path, std::ostream& err) {
  switch (ProgramKind(path)) {
    case TFileKind::Markov:
      err << path << ": Markov programs are not supported yet\n";
      return std::nullopt;
    case TFileKind::Unknown:
      err << path << ": not a program file (expected a .trn or .mar file)\n";
      return std::nullopt;
    case TFileKind::Turing:
      break;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    err << path << ": no such file\n";
    return std::nullopt;
  }
  const auto loaded = EndsWithFirstTrn(path) ? ReadTuringFile(path) : std::nullopt;
  if (!loaded) {
    err << Cp1251ToUtf8(Win("Файл ")) << path << Cp1251ToUtf8(Win(" поврежден.")) << "\n";
    return std::nullopt;
  }
  TLoadedMachine result;
  ApplyTuringProgram(result.Machine, result.Status, result.Comments, result.FileName, *loaded, path);
  return result;
}

const char* EndName(TTuringEnd end) {
  switch (end) {
    case TTuringEnd::Halted:
      return "halted";
    case TTuringEnd::OffTape:
      return "off-tape";
    case TTuringEnd::StepLimit:
      return "step-limit";
  }
  return "";
}

int NotAvailable(const char* command, std::ostream& err) {
  err << command << ": not available yet\n";
  return kExitError;
}

}  // namespace

int RunProgramCommand(const TRunOptions& options, std::ostream& out, std::ostream& err) {
  auto loaded = LoadProgram(options.Program, err);
  if (!loaded) return kExitError;
  TTuringMachine& machine = loaded->Machine;
  if (options.Log) {
    err << "--log applies to Markov programs only\n";
    return kExitError;
  }
  if (options.Word) {
    std::string word = Utf8ToCp1251(*options.Word);
    if (const auto message = CheckWordText(machine.Program, word)) {
      err << Cp1251ToUtf8(*message) << "\n";
      return kExitError;
    }
    ApplyWord(machine, word);
  }
  TTuringResult result;
  if (!RunToEnd(machine, loaded->Status, result)) {
    err << Cp1251ToUtf8(Win("Ошибка: длина ленты больше максимально допустимой. Восстановите исходное сocтояние ленты.")) << "\n";
    return kExitError;
  }
  out << "word: " << Cp1251ToUtf8(result.Word) << "\n";
  out << "steps: " << result.Total << "\n";
  out << "end: " << EndName(result.End) << "\n";
  return result.End == TTuringEnd::Halted ? kExitOk : kExitFailed;
}

int ReportCommand(const TReportOptions& options, std::ostream& out, std::ostream& err) {
  auto loaded = LoadProgram(options.Program, err);
  if (!loaded) return kExitError;
  std::error_code error;
  const auto absolute = std::filesystem::absolute(options.Program, error);
  const std::string path = error ? options.Program : absolute.lexically_normal().string();
  const std::string report = BuildTuringReport(loaded->Machine.Program, path, loaded->Comments,
                                               CommentLineCount(loaded->Comments));
  if (!options.Output) {
    out.write(report.data(), static_cast<std::streamsize>(report.size()));
    return out ? kExitOk : kExitError;
  }
  if (!WriteFileBytes(*options.Output, report)) {
    err << *options.Output << ": cannot write the report\n";
    return kExitError;
  }
  return kExitOk;
}

int TestCommand(const TTestOptions&, std::ostream&, std::ostream& err) { return NotAvailable("test", err); }

int GradeCommand(const TGradeOptions&, std::ostream&, std::ostream& err) { return NotAvailable("grade", err); }

int TaskCommand(const TTaskOptions&, std::ostream&, std::ostream& err) { return NotAvailable("task", err); }

}  // namespace emu::cli
