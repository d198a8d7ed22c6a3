// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov emulator as the page sees it (embind): its session with its
// report, and the Markov texts the core holds.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "common/help_texts.h"
#include "exercises/task_file.h"
#include "markov/drawing.h"
#include "platform/cp1251.h"
#include "web/embind_helpers.h"
#include "markov/session.h"
#include "web/web_canvas.h"

namespace emu::web {

namespace {

val BoundsJs(const TBounds& bounds) {
  val result = val::object();
  result.set("left", bounds.Left);
  result.set("top", bounds.Top);
  result.set("width", bounds.Width);
  result.set("height", bounds.Height);
  return result;
}

}  // namespace

// The session with the page's types at its edge.
class MarkovPageSession : public MarkovSession {
 public:
  bool OpenBytes(const val& bytes, const std::string& name) { return Open(BytesOf(bytes), name); }
  val Bytes() const { return ArrayOfBytes(FileBytes()); }
  val Report() const { return ArrayOfBytes(ReportBytes()); }
  val SetWordJs(const std::string& word) { return OrNull(SetWord(word)); }
  val SetNotesJs(const val& lines) { return OrNull(SetNotes(emscripten::vecFromJSArray<std::string>(lines))); }
  val NotesJs() const { return ArrayOf(Notes()); }
  val EditorJs() const { return GridOf(EditorCells()); }
  val AcceptJs(const val& rows) { return RefusalJs(AcceptEditor(CellsOf(rows))); }
  val EditorKeyJs(const val& rows, int key, int row, int column) const {
    return GridOf(EditorKey(CellsOf(rows), key, row, column));
  }
  val EditorKeyUpJs(const val& rows, int row, int column) const {
    return GridOf(EditorKeyUp(CellsOf(rows), row, column));
  }
  val BeginJs(bool stepMode) { return OrNull(Begin(stepMode)); }
  val TitleJs(int screenW, int screenH) const {
    const TTitle title = Title(screenW, screenH);
    val result = val::object();
    result.set("text", title.Text);
    result.set("fontSize", title.FontSize);
    result.set("bold", title.Bold);
    return result;
  }
  val RulesLayoutJs(int screenW, int screenH, bool memoHasLines) const {
    const TRuleListLayout layout = RulesLayout(screenW, screenH, memoHasLines);
    val result = BoundsJs(layout.Bounds);
    result.set("rows", layout.Rows);
    return result;
  }
  val WordLayoutJs(int screenW, int screenH) const {
    const TWordDisplayLayout layout = WordLayout(screenW, screenH);
    val result = BoundsJs(layout.Bounds);
    result.set("captionLeft", layout.CaptionLeft);
    return result;
  }
  void DrawRulesJs(const val& painter, int width, int height, int screenW, int screenH, bool memoHasLines,
                   bool highlight) const {
    WebCanvas canvas(painter, width, height);
    DrawRules(canvas, screenW, screenH, memoHasLines, highlight);
  }
  void DrawWordJs(const val& painter, int width, int height, int screenW, int screenH) const {
    WebCanvas canvas(painter, width, height);
    DrawWord(canvas, screenW, screenH);
  }
  void DrawResultsJs(const val& painter, int width, int height, int screenW, int screenH, int upTo) const {
    WebCanvas canvas(painter, width, height);
    DrawResults(canvas, screenW, screenH, upTo);
  }
  val TestJs(const val& taskBytes, const std::string& taskName, const val& seed) {
    return OrNull(Test(BytesOf(taskBytes), taskName, SeedOf(seed)));
  }
  val LastTestJs() const { return ReportOf(LastTest()); }
};

namespace {

// A Markov task file's first line, for the list of tasks ("" when it is refused).
std::string MarkovTaskTextJs(const val& bytes) {
  const TTaskFileInfo info = InspectTaskBytes(BytesOf(bytes), false);
  return info.Error ? std::string() : Cp1251ToUtf8(info.TaskText);
}

val MarkovEditorHelpJs() {
  std::vector<std::string> lines;
  for (const std::string& line : MarkovEditorHelpLines()) lines.push_back(Cp1251ToUtf8(line));
  return ArrayOf(lines);
}

// The sizes the window derives from the working screen.
val MarkovMetricsJs(int screenW, int screenH) {
  const TMarkovMetrics metrics = MarkovMetrics(screenW, screenH);
  const TMarkovControls controls = MarkovControls(metrics);
  val result = val::object();
  result.set("fontSize", metrics.FontSize);
  result.set("titleFontSize", controls.TitleFontSize);
  result.set("windowWidth", metrics.WindowW);
  result.set("memoHeight", MemoHeight(metrics, false));
  result.set("sequenceHeight", MemoHeight(metrics, true));
  return result;
}

}  // namespace

}  // namespace emu::web

EMSCRIPTEN_BINDINGS(markov_core) {
  using namespace emu;
  using namespace emu::web;
  emscripten::class_<MarkovSession>("MarkovSessionBase")
      .function("setFileName", &MarkovSession::SetFileName)
      .function("fileName", &MarkovSession::FileName)
      .function("modified", &MarkovSession::Modified)
      .function("markSaved", &MarkovSession::MarkSaved)
      .function("isEmpty", &MarkovSession::IsEmpty)
      .function("newProgram", &MarkovSession::NewProgram)
      .function("initialWord", &MarkovSession::InitialWord)
      .function("currentWord", &MarkovSession::CurrentWord)
      .function("log", &MarkovSession::Log)
      .function("running", &MarkovSession::Running)
      .function("findFirst", &MarkovSession::FindFirst)
      .function("step", &MarkovSession::Step)
      .function("runFind", &MarkovSession::RunFind)
      .function("runApply", &MarkovSession::RunApply)
      .function("runEnded", &MarkovSession::RunEnded)
      .function("endKind", &MarkovSession::EndKind)
      .function("stepCount", &MarkovSession::StepCount)
      .function("currentRule", &MarkovSession::CurrentRule)
      .function("stepBack", &MarkovSession::StepBack)
      .function("leave", &MarkovSession::Leave)
      .function("restoreWord", &MarkovSession::RestoreWord)
      .function("rulesClick", &MarkovSession::RulesClick)
      .function("topRow", &MarkovSession::TopRow)
      .function("testCount", &MarkovSession::TestCount);
  emscripten::class_<MarkovPageSession, emscripten::base<MarkovSession>>("MarkovSession")
      .constructor<>()
      .function("open", &MarkovPageSession::OpenBytes)
      .function("bytes", &MarkovPageSession::Bytes)
      .function("report", &MarkovPageSession::Report)
      .function("setWord", &MarkovPageSession::SetWordJs)
      .function("setNotes", &MarkovPageSession::SetNotesJs)
      .function("notes", &MarkovPageSession::NotesJs)
      .function("editorCells", &MarkovPageSession::EditorJs)
      .function("acceptEditor", &MarkovPageSession::AcceptJs)
      .function("editorKey", &MarkovPageSession::EditorKeyJs)
      .function("editorKeyUp", &MarkovPageSession::EditorKeyUpJs)
      .function("begin", &MarkovPageSession::BeginJs)
      .function("title", &MarkovPageSession::TitleJs)
      .function("rulesLayout", &MarkovPageSession::RulesLayoutJs)
      .function("wordLayout", &MarkovPageSession::WordLayoutJs)
      .function("drawRules", &MarkovPageSession::DrawRulesJs)
      .function("drawWord", &MarkovPageSession::DrawWordJs)
      .function("drawResults", &MarkovPageSession::DrawResultsJs)
      .function("test", &MarkovPageSession::TestJs)
      .function("lastTest", &MarkovPageSession::LastTestJs);
  emscripten::function("markovTaskText", &MarkovTaskTextJs);
  emscripten::function("markovEditorHelp", &MarkovEditorHelpJs);
  emscripten::function("markovMetrics", &MarkovMetricsJs);
}
