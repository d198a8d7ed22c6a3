// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core as the page sees it (embind): the Turing session, the core's own
// texts, and the byte and text crossings.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "common/help_texts.h"
#include "common/text_utils.h"
#include "exercises/task_file.h"
#include "platform/cp1251.h"
#include "turing/drawing.h"
#include "turing/model.h"
#include "turing/session.h"
#include "turing/texts.h"
#include "web/embind_helpers.h"
#include "web/web_canvas.h"

using emscripten::val;

namespace emu::web {

// The session with the page's types at its edge: the core's Windows-1251
// texts cross as UTF-8, its messages by their names.
class PageSession : public TuringSession {
 public:
  // The page's byte array is turned into a byte string by BytesOf before the core's Open reads it.
  bool OpenBytes(const val& bytes, const std::string& name) { return Open(BytesOf(bytes), name); }
  val Bytes() const { return ArrayOfBytes(FileBytes()); }
  // Each of these setters returns what OrNull makes of the core's result, handing the page either
  // a value or null.
  val NewProgramJs(const std::string& symbols) { return OrNull(NewProgram(symbols)); }
  val SetAlphabetJs(const std::string& symbols) { return OrNull(SetAlphabet(symbols)); }
  val SetWordJs(const std::string& word) { return OrNull(SetWord(word)); }
  val SetNotesJs(const val& lines) { return OrNull(SetNotes(emscripten::vecFromJSArray<std::string>(lines))); }
  val NotesJs() const { return ArrayOf(Notes()); }
  val EditorJs() const { return GridOf(EditorCells()); }
  // The page's rows are converted into the core's cells by CellsOf. The outcome reaches the page
  // through RefusalJs.
  val AcceptJs(const val& rows) { return RefusalJs(AcceptEditor(CellsOf(rows))); }
  // This method is const: it builds a new grid from the rows passed in and leaves the session's
  // own program as it is.
  val MoveStatesJs(const val& rows, int symbolCount, int row, bool insert) const {
    return GridOf(MoveStates(CellsOf(rows), symbolCount, row, insert));
  }
  // When Begin refuses, the page gets the name of the refusal text; when the execution starts, it
  // gets null.
  val BeginJs() {
    const std::optional<TTuringText> refusal = Begin();
    return refusal ? val(TextName(*refusal)) : val::null();
  }
  // The visible row count lets the core judge whether the step scrolled the program. The page gets
  // back two flags, scrolled and ended.
  val StepJs(int visibleRows) {
    const TTuringStep step = Step(visibleRows);
    val result = val::object();
    result.set("scrolled", step.Scrolled);
    result.set("ended", step.Ended);
    return result;
  }
  // {message: the message's name, total: the status line's step total or null}.
  val EndingJs() const {
    const TTuringEnding ending = Ending();
    val result = val::object();
    result.set("message", TextName(ending.Message));
    // The total is converted to UTF-8 only when the ending shows it; otherwise it is null.
    result.set("total", ending.ShowsTotal ? val(Cp1251ToUtf8(TotalStepsLine())) : val::null());
    return result;
  }
  std::string StepBackJs(int visibleRows) {
    // Each outcome becomes a fixed string for the page. A value outside the four listed falls
    // through to "not-running".
    switch (StepBack(visibleRows)) {
      case TStepBack::NotRunning: return "not-running";
      case TStepBack::Left: return "left";
      case TStepBack::Stepped: return "stepped";
      case TStepBack::Scrolled: return "scrolled";
    }
    return "not-running";
  }
  // The page's UTF-8 alphabet is converted to Windows-1251 before the core compares it. A null
  // result means the alphabets match; otherwise the page gets the refusal text in UTF-8.
  val AlphabetMismatchJs(const std::string& taskAlphabet) const {
    const auto refusal = AlphabetMismatch(Utf8ToCp1251(taskAlphabet));
    return refusal ? val(Cp1251ToUtf8(*refusal)) : val::null();
  }
  std::string SymbolsJs() const { return Cp1251ToUtf8(Symbols()); }
  std::string InitialWordJs() const { return Cp1251ToUtf8(InitialWord()); }
  std::string StatusLineJs() const { return Cp1251ToUtf8(StatusLine()); }
  std::string SpokenJs() const { return Cp1251ToUtf8(Spoken()); }
  // The result is one more than the length of the symbols string: for "ab" it is 3.
  int SymbolCount() const { return static_cast<int>(Symbols().size()) + 1; }

  // Every draw call wraps the page's painter in a WebCanvas that lives only for that call. The
  // screen sizes are passed so the core can size the picture from them.
  void DrawAlphabetJs(const val& painter, int width, int height, int screenW, int screenH) const {
    WebCanvas canvas(painter, width, height);
    DrawAlphabet(canvas, screenW, screenH);
  }
  void DrawTapeJs(const val& painter, int width, int height, int screenW, int screenH, bool prepare) const {
    WebCanvas canvas(painter, width, height);
    DrawTape(canvas, screenW, screenH, prepare);
  }
  void DrawProgramJs(const val& painter, int width, int height, int screenW, int screenH, int rows,
                     bool highlight) const {
    WebCanvas canvas(painter, width, height);
    DrawProgram(canvas, screenW, screenH, rows, highlight);
  }
  // upTo and selected go straight to the core's results drawing, together with the font size.
  void DrawResultsJs(const val& painter, int width, int height, int fontSize, int upTo, int selected) const {
    WebCanvas canvas(painter, width, height);
    DrawResults(canvas, fontSize, upTo, selected);
  }
  val LoadTestRowJs(int row) { return RowLoadOf(LoadTestRow(row)); }
  std::string HintJs() const { return Cp1251ToUtf8(Hint()); }
  val ProgramBoundsJs(int screenW, int screenH, int windowWidth, bool hasComments) const {
    const TBounds bounds = ProgramBounds(screenW, screenH, windowWidth, hasComments);
    val result = val::object();
    result.set("left", bounds.Left);
    result.set("width", bounds.Width);
    return result;
  }
  // The task arrives as bytes with its name, and the page's seed is converted by SeedOf before
  // Test runs the task.
  val TestJs(const val& taskBytes, const std::string& taskName, const val& seed) {
    return OrNull(Test(BytesOf(taskBytes), taskName, SeedOf(seed)));
  }
  val LastTestJs() const { return ReportOf(LastTest()); }
};

namespace {

// A task file's first line, for the list of tasks ("" when it is refused).
std::string TaskTextJs(const val& bytes) {
  // The task is inspected as a Turing task (true). On any error the result is an empty string
  // rather than a message.
  const TTaskFileInfo info = InspectTaskBytes(BytesOf(bytes), true);
  return info.Error ? std::string() : Cp1251ToUtf8(info.TaskText);
}

// A named free function, so the core's check can be registered as a plain page function.
bool IsReferenceJs(const std::string& name) { return IsReferenceExample(name); }

// The texts the core holds that the page shows: the help window's for a help
// mode and the program editor's help.
val HelpJs(int helpMode) {
  // Returns one object with three fields: caption, lines and editor. Every text is converted from
  // Windows-1251 to UTF-8 line by line.
  const THelpTexts& texts = HelpTexts();
  val help = val::object();
  help.set("caption", Cp1251ToUtf8(HelpWindowCaption(helpMode)));
  std::vector<std::string> lines;
  for (const std::string& line : HelpWindowLines(texts, helpMode)) lines.push_back(Cp1251ToUtf8(line));
  help.set("lines", ArrayOf(lines));
  std::vector<std::string> editor;
  for (const std::string& line : TuringEditorHelpLines()) editor.push_back(Cp1251ToUtf8(line));
  help.set("editor", ArrayOf(editor));
  return help;
}

// The sizes the window's pictures derive from the working screen.
val MetricsJs(int screenW, int screenH) {
  // Besides the two derived sizes, the object carries the constant VisibleCells and the program
  // row counts without notes and with them.
  const TTuringMetrics metrics = TuringMetrics(screenW, screenH);
  val result = val::object();
  result.set("cellWidth", metrics.CellWidth);
  result.set("fontSize", metrics.FontSize);
  result.set("visibleCells", VisibleCells);
  result.set("rows", VisibleProgramRows(false));
  result.set("rowsWithNotes", VisibleProgramRows(true));
  return result;
}

}  // namespace

}  // namespace emu::web

EMSCRIPTEN_BINDINGS(turing_markov_core) {
  using namespace emu;
  using namespace emu::web;
  // The session's own members are registered on its base, the page's typed ones on PageSession.
  emscripten::class_<TuringSession>("TuringSessionBase")
      .function("setFileName", &TuringSession::SetFileName)
      .function("fileName", &TuringSession::FileName)
      .function("modified", &TuringSession::Modified)
      .function("markSaved", &TuringSession::MarkSaved)
      .function("markUnsaved", &TuringSession::MarkUnsaved)
      .function("isEmpty", &TuringSession::IsEmpty)
      .function("removeEmptyRows", &TuringSession::RemoveEmptyRows)
      .function("running", &TuringSession::Running)
      .function("ended", &TuringSession::Ended)
      .function("endKind", &TuringSession::EndKind)
      .function("stepCount", &TuringSession::StepCount)
      .function("leave", &TuringSession::Leave)
      .function("restoreWord", &TuringSession::RestoreWord)
      .function("programClick", &TuringSession::ProgramClick)
      .function("tapeClick", &TuringSession::TapeClick)
      .function("programScroll", &TuringSession::ProgramScroll)
      .function("topRow", &TuringSession::TopRow)
      .function("testCount", &TuringSession::TestCount)
      .function("testRowAt", &TuringSession::TestRowAt)
      .function("clearHint", &TuringSession::ClearHint);
  // PageSession is registered with TuringSession as its base, so a page object has both sets of
  // functions. Only this class has a constructor, so the page creates its sessions under the name
  // TuringSession.
  emscripten::class_<PageSession, emscripten::base<TuringSession>>("TuringSession")
      .constructor<>()
      .function("open", &PageSession::OpenBytes)
      .function("bytes", &PageSession::Bytes)
      .function("newProgram", &PageSession::NewProgramJs)
      .function("setAlphabet", &PageSession::SetAlphabetJs)
      .function("setWord", &PageSession::SetWordJs)
      .function("setNotes", &PageSession::SetNotesJs)
      .function("notes", &PageSession::NotesJs)
      .function("symbolCount", &PageSession::SymbolCount)
      .function("editorCells", &PageSession::EditorJs)
      .function("acceptEditor", &PageSession::AcceptJs)
      .function("moveStates", &PageSession::MoveStatesJs)
      .function("begin", &PageSession::BeginJs)
      .function("step", &PageSession::StepJs)
      .function("ending", &PageSession::EndingJs)
      .function("stepBack", &PageSession::StepBackJs)
      .function("alphabetMismatch", &PageSession::AlphabetMismatchJs)
      .function("symbols", &PageSession::SymbolsJs)
      .function("initialWord", &PageSession::InitialWordJs)
      .function("statusLine", &PageSession::StatusLineJs)
      .function("spoken", &PageSession::SpokenJs)
      .function("programBounds", &PageSession::ProgramBoundsJs)
      .function("drawAlphabet", &PageSession::DrawAlphabetJs)
      .function("drawTape", &PageSession::DrawTapeJs)
      .function("drawProgram", &PageSession::DrawProgramJs)
      .function("drawResults", &PageSession::DrawResultsJs)
      .function("test", &PageSession::TestJs)
      .function("lastTest", &PageSession::LastTestJs)
      .function("loadTestRow", &PageSession::LoadTestRowJs)
      .function("hint", &PageSession::HintJs);

  // The free functions need no session: task text, reference check, help texts and metrics.
  emscripten::function("taskText", &TaskTextJs);
  emscripten::function("isReferenceExample", &IsReferenceJs);
  emscripten::function("help", &HelpJs);
  emscripten::function("metrics", &MetricsJs);
}
