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
#include "markov/texts.h"
#include "web/web_canvas.h"

namespace emu::web {

namespace {

// Converts each Windows-1251 line to UTF-8 and keeps their order; an empty list gives an empty
// list. NotesJs uses it for the notes the page shows.
std::vector<std::string> Utf8Lines(const std::vector<std::string>& lines) {
  std::vector<std::string> result;
  for (const std::string& line : lines) result.push_back(Cp1251ToUtf8(line));
  return result;
}

// Builds the {left, top, width, height} object that RulesLayoutJs and WordLayoutJs then extend
// with their own fields ("rows", "captionLeft").
val BoundsJs(const TBounds& bounds) {
  val result = val::object();
  result.set("left", bounds.Left);
  result.set("top", bounds.Top);
  result.set("width", bounds.Width);
  result.set("height", bounds.Height);
  return result;
}

}  // namespace

// The session with the page's types at its edge: its Windows-1251 texts
// become UTF-8 here, its messages names of the Markov texts.
class MarkovPageSession : public MarkovSession {
 public:
  // Copies the page's Uint8Array into a std::string byte for byte, so Open sees the file's bytes
  // unconverted; its result goes back to the page unchanged.
  bool OpenBytes(const val& bytes, const std::string& name) { return Open(BytesOf(bytes), name); }
  // The file's bytes go back as a Uint8Array with no conversion to UTF-8, so the page saves
  // exactly what the session holds.
  val Bytes() const { return ArrayOfBytes(FileBytes()); }
  // The report also crosses as raw bytes, with no conversion to UTF-8.
  val Report() const { return ArrayOfBytes(ReportBytes()); }
  // The refusal (or null) and what the line shows afterwards.
  val SetWordJs(const std::string& word) {
    // SetWord fills shown through the pointer. "text" is set whether or not the word is refused,
    // so the page always learns what the line shows after the attempt.
    std::string shown;
    const std::optional<std::string> error = SetWord(word, &shown);
    val result = val::object();
    result.set("error", OrNull(error));
    result.set("text", shown);
    return result;
  }
  // The page's JS array of lines becomes a vector of strings. The answer is SetNotes' message, or
  // null when it gives none.
  val SetNotesJs(const val& lines) { return OrNull(SetNotes(emscripten::vecFromJSArray<std::string>(lines))); }
  val NotesJs() const { return ArrayOf(Utf8Lines(Notes())); }
  // The word crosses to UTF-8 here; CurrentWordJs, SpokenJs and LogJs convert the same way.
  std::string InitialWordJs() const { return Cp1251ToUtf8(InitialWord()); }
  std::string CurrentWordJs() const { return Cp1251ToUtf8(CurrentWord()); }
  std::string SpokenJs() const { return Cp1251ToUtf8(Spoken()); }
  std::string LogJs() const { return Cp1251ToUtf8(Log()); }
  // The editor's cells go to the page as a grid of string arrays, with no conversion.
  val EditorJs() const { return GridOf(EditorCells()); }
  // The page's grid is read back into rows of cells. The answer is null when the editor accepts
  // them, else {row, column, message, cells}.
  val AcceptJs(const val& rows) { return RefusalJs(AcceptEditor(CellsOf(rows))); }
  // This method is const, so a key press does not change the session: it returns the grid as it
  // stands after the key, and the page shows that grid instead of its own. EditorKeyUpJs works the
  // same way.
  val EditorKeyJs(const val& rows, int key, int row, int column) const {
    return GridOf(EditorKey(CellsOf(rows), key, row, column));
  }
  val EditorKeyUpJs(const val& rows, int row, int column) const {
    return GridOf(EditorKeyUp(CellsOf(rows), row, column));
  }
  // The answer is null when the run begins; otherwise it is the name (not the text) of the Markov
  // text that refuses it, so the page looks the words up in its own language.
  val BeginJs(bool stepMode) {
    const std::optional<TMarkovText> refusal = Begin(stepMode);
    return refusal ? val(TextName(*refusal)) : val::null();
  }
  // null while the run goes on, else its end's kind, message and whether the title shows the total.
  val EndJs() const {
    // An end of None means the run is still going, so the page gets null rather than an object.
    const TRunEnd end = End();
    if (end.End == TMarkovEnd::None) return val::null();
    val result = val::object();
    result.set("kind", std::string(EndKindName(end.End)));
    result.set("message", TextName(end.Message));
    result.set("totalInTitle", end.TotalInTitle);
    return result;
  }
  // The names must stay in TBackStep's order, because the enumerator's value indexes them: a value
  // of 2 gives "rows". A new enumerator needs a name here in the same place.
  std::string StepBackJs(int visibleRows) {
    static constexpr const char* kNames[] = {"nothing", "left", "rows", "list"};  // TBackStep's order
    return kNames[static_cast<int>(StepBack(visibleRows))];
  }
  std::string SequenceItemJs() const { return TextName(SequenceItem()); }
  // Only the title's text crosses to UTF-8; its font size and boldness pass through for the page
  // to apply.
  val TitleJs(int screenW, int screenH) const {
    const TTitle title = Title(screenW, screenH);
    val result = val::object();
    result.set("text", Cp1251ToUtf8(title.Text));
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
  // Each draw call wraps the page's painter in a WebCanvas of the given width and height for that
  // call only; DrawWordJs and DrawResultsJs do the same.
  void DrawRulesJs(const val& painter, int width, int height, int screenW, int screenH, bool memoHasLines,
                   bool highlight) const {
    WebCanvas canvas(painter, width, height);
    DrawRules(canvas, screenW, screenH, memoHasLines, highlight);
  }
  void DrawWordJs(const val& painter, int width, int height, int screenW, int screenH) const {
    WebCanvas canvas(painter, width, height);
    DrawWord(canvas, screenW, screenH);
  }
  void DrawResultsJs(const val& painter, int width, int height, int screenW, int screenH, int upTo,
                     int selected) const {
    WebCanvas canvas(painter, width, height);
    DrawResults(canvas, screenW, screenH, upTo, selected);
  }
  // The answer is {kind, message}, where kind is "none", "loaded" or "refused".
  val LoadTestRowJs(int row) { return RowLoadOf(LoadTestRow(row)); }
  std::string HintJs() const { return Cp1251ToUtf8(Hint()); }
  // The task's bytes cross unconverted. SeedOf takes a decimal string or a whole number up to 2^53
  // and falls back to the clock for anything else. The answer is Test's message, or null when
  // there is none; after that, LastTestJs gives the report.
  val TestJs(const val& taskBytes, const std::string& taskName, const val& seed) {
    return OrNull(Test(BytesOf(taskBytes), taskName, SeedOf(seed)));
  }
  // The last test's report as {task, rows: [{initial, expected, obtained, passed}], passed}.
  val LastTestJs() const { return ReportOf(LastTest()); }
};

namespace {

// A Markov task file's first line, for the list of tasks ("" when it is refused).
std::string MarkovTaskTextJs(const val& bytes) {
  // A refused task file gives an empty string, so the list shows nothing for it rather than an
  // error.
  const TTaskFileInfo info = InspectTaskBytes(BytesOf(bytes), false);
  return info.Error ? std::string() : Cp1251ToUtf8(info.TaskText);
}

// Converts each help line to UTF-8 before it becomes a JS array.
val MarkovEditorHelpJs() {
  std::vector<std::string> lines;
  for (const std::string& line : MarkovEditorHelpLines()) lines.push_back(Cp1251ToUtf8(line));
  return ArrayOf(lines);
}

// The sizes the window derives from the working screen.
val MarkovMetricsJs(int screenW, int screenH) {
  // The control sizes are derived from the metrics, and MemoHeight gives the notes memo (false)
  // and the sequence memo (true) their heights from the same metrics.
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

// The base class's methods are bound as they stand, because they take and give no texts that need
// conversion. Only the derived class below has a constructor, so the page makes every session
// through "MarkovSession".
EMSCRIPTEN_BINDINGS(markov_core) {
  using namespace emu;
  using namespace emu::web;
  emscripten::class_<MarkovSession>("MarkovSessionBase")
      .function("testRowAt", &MarkovSession::TestRowAt)
      .function("clearHint", &MarkovSession::ClearHint)

      .function("setFileName", &MarkovSession::SetFileName)
      .function("fileName", &MarkovSession::FileName)
      .function("modified", &MarkovSession::Modified)
      .function("markSaved", &MarkovSession::MarkSaved)
      .function("markUnsaved", &MarkovSession::MarkUnsaved)
      .function("isEmpty", &MarkovSession::IsEmpty)
      .function("newProgram", &MarkovSession::NewProgram)
      .function("running", &MarkovSession::Running)
      .function("busy", &MarkovSession::Busy)
      .function("continueAsRun", &MarkovSession::ContinueAsRun)
      .function("findFirst", &MarkovSession::FindFirst)
      .function("step", &MarkovSession::Step)
      .function("runFind", &MarkovSession::RunFind)
      .function("runApply", &MarkovSession::RunApply)
      .function("runEnded", &MarkovSession::RunEnded)
      .function("stepCount", &MarkovSession::StepCount)
      .function("currentRule", &MarkovSession::CurrentRule)
      .function("leave", &MarkovSession::Leave)
      .function("toggleSequence", &MarkovSession::ToggleSequence)
      .function("showsSequence", &MarkovSession::ShowsSequence)
      .function("restoreWord", &MarkovSession::RestoreWord)
      .function("rulesClick", &MarkovSession::RulesClick)
      .function("topRow", &MarkovSession::TopRow)
      .function("testCount", &MarkovSession::TestCount);
  // base<MarkovSession> lets the page call the base methods above on the same object as these
  // converting ones.
  emscripten::class_<MarkovPageSession, emscripten::base<MarkovSession>>("MarkovSession")
      .constructor<>()
      .function("open", &MarkovPageSession::OpenBytes)
      .function("bytes", &MarkovPageSession::Bytes)
      .function("report", &MarkovPageSession::Report)
      .function("setWord", &MarkovPageSession::SetWordJs)
      .function("setNotes", &MarkovPageSession::SetNotesJs)
      .function("notes", &MarkovPageSession::NotesJs)
      .function("initialWord", &MarkovPageSession::InitialWordJs)
      .function("currentWord", &MarkovPageSession::CurrentWordJs)
      .function("spoken", &MarkovPageSession::SpokenJs)
      .function("log", &MarkovPageSession::LogJs)
      .function("editorCells", &MarkovPageSession::EditorJs)
      .function("acceptEditor", &MarkovPageSession::AcceptJs)
      .function("editorKey", &MarkovPageSession::EditorKeyJs)
      .function("editorKeyUp", &MarkovPageSession::EditorKeyUpJs)
      .function("begin", &MarkovPageSession::BeginJs)
      .function("end", &MarkovPageSession::EndJs)
      .function("stepBack", &MarkovPageSession::StepBackJs)
      .function("sequenceItem", &MarkovPageSession::SequenceItemJs)
      .function("title", &MarkovPageSession::TitleJs)
      .function("rulesLayout", &MarkovPageSession::RulesLayoutJs)
      .function("wordLayout", &MarkovPageSession::WordLayoutJs)
      .function("drawRules", &MarkovPageSession::DrawRulesJs)
      .function("drawWord", &MarkovPageSession::DrawWordJs)
      .function("drawResults", &MarkovPageSession::DrawResultsJs)
      .function("test", &MarkovPageSession::TestJs)
      .function("lastTest", &MarkovPageSession::LastTestJs)
      .function("loadTestRow", &MarkovPageSession::LoadTestRowJs)
      .function("hint", &MarkovPageSession::HintJs);

  // Free functions that need no session: a task file's first line, the editor's help and the
  // window's sizes.
  emscripten::function("markovTaskText", &MarkovTaskTextJs);
  emscripten::function("markovEditorHelp", &MarkovEditorHelpJs);
  emscripten::function("markovMetrics", &MarkovMetricsJs);
}
