// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The emulator windows' shared frame: placement, shared controls, keys, closing.
#include "desktop/shared/ui_emulator_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <algorithm>

#include "common/texts.h"
#include "common/menus.h"
#include "platform/screen_size.h"
#include "desktop/shared/help_window.h"
#include "common/text_utils.h"
#include "desktop/shared/ui_input_buttons.h"
#include "desktop/shared/ui_memo.h"
#include "desktop/shared/ui_messages.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/shared/ui_task_testing.h"
#include "desktop/shared/ui_tool_glyphs.h"
#include "platform/cp1251.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_canvas.h"
#include "desktop/qt/qt_keys.h"
#include "desktop/qt/qt_text.h"

namespace emu {

EmulatorWindow::EmulatorWindow(TEmulator emulator, QWidget* parent) : TFormBase(parent) {
  const QSize display = DisplaySize();
  const TWindowRect r = PlaceMainWindow(display.width(), display.height(), Shared().Screen);
  windowW_ = r.Width;
  windowH_ = r.Height;
  SetFixedClientSize(windowW_, windowH_);
  PinAt(r.Left, r.Top);
  menuBar_ = new QMenuBar(this);
  menuBar_->installEventFilter(this);
  CreateMenuBar(emulator);
}

namespace {

// How the window reaches a command of the menus: the member that holds its
// item (none for a window's own item, which the window takes by its command),
// the item's object name and the handler both windows have.
struct TCommandItem {
  TCommand Command;
  QAction* EmulatorWindow::*Action;
  const char* Name;
  void (EmulatorWindow::*Handler)();
};

constexpr TCommandItem kCommandItems[] = {
    {TCommand::New, &EmulatorWindow::newAction_, "newAction", &EmulatorWindow::OnNew},
    {TCommand::Open, &EmulatorWindow::openAction_, "openAction", &EmulatorWindow::OnOpen},
    {TCommand::Save, &EmulatorWindow::saveAction_, "saveAction", &EmulatorWindow::OnSave},
    {TCommand::SaveAs, &EmulatorWindow::saveAsAction_, "saveAsAction", &EmulatorWindow::OnSaveAs},
    {TCommand::Report, &EmulatorWindow::reportAction_, "reportAction", &EmulatorWindow::OnSaveReport},
    {TCommand::Exit, &EmulatorWindow::exitAction_, "exitAction", &EmulatorWindow::OnExit},
    {TCommand::Word, &EmulatorWindow::wordAction_, "wordAction", &EmulatorWindow::OnEditWord},
    {TCommand::Alphabet, nullptr, "alphabetAction", nullptr},
    {TCommand::Program, &EmulatorWindow::programAction_, "programAction", &EmulatorWindow::OnEditProgram},
    {TCommand::Notes, &EmulatorWindow::notesAction_, "notesAction", &EmulatorWindow::OnEditNotes},
    {TCommand::RemoveEmptyRows, nullptr, "removeEmptyRowsAction", nullptr},
    {TCommand::Run, &EmulatorWindow::runAction_, "runAction", &EmulatorWindow::OnRun},
    {TCommand::Step, &EmulatorWindow::stepAction_, "stepAction", &EmulatorWindow::OnStep},
    {TCommand::StepBack, &EmulatorWindow::stepBackAction_, "stepBackAction", &EmulatorWindow::OnStepBack},
    {TCommand::Stop, &EmulatorWindow::stopAction_, "stopAction", &EmulatorWindow::OnStop},
    {TCommand::Sequence, nullptr, "sequenceAction", nullptr},
    {TCommand::RestoreWord, &EmulatorWindow::restoreWordAction_, "restoreWordAction", &EmulatorWindow::OnRestoreWord},
    {TCommand::Diagram, nullptr, "diagramAction", nullptr},
    {TCommand::ChooseTask, &EmulatorWindow::chooseTaskAction_, "chooseTaskAction", &EmulatorWindow::OnChooseTask},
    {TCommand::Test, &EmulatorWindow::testAction_, "testAction", &EmulatorWindow::OnTest},
    {TCommand::BackToProgram, &EmulatorWindow::backToProgramAction_, "backToProgramAction",
     &EmulatorWindow::OnBackToProgram},
    {TCommand::Help, &EmulatorWindow::helpAction_, "helpAction", &EmulatorWindow::OnHelp},
    {TCommand::Share, nullptr, "shareAction", nullptr},
    {TCommand::Language, &EmulatorWindow::languageAction_, "languageAction", &EmulatorWindow::OnLanguage},
};
static_assert(std::size(kCommandItems) == kCommandCount);
static_assert(std::ranges::all_of(kCommandItems,
                                  [](const TCommandItem& item) {
                                    return &item - kCommandItems == static_cast<int>(item.Command);
                                  }),
              "the commands' items stand in their enum's order");

// The submenus' own items: the member that holds each and its object name, by title.
struct TSubmenuItem {
  TCommonText Title;
  QAction* EmulatorWindow::*Action;
  const char* Name;
};

const TSubmenuItem kSubmenuItems[] = {
    {TCommonText::MenuFile, &EmulatorWindow::fileMenu_, "fileMenu"},
    {TCommonText::MenuEdit, &EmulatorWindow::editMenu_, "editMenu"},
    {TCommonText::MenuRun, &EmulatorWindow::runMenu_, "runMenu"},
    {TCommonText::MenuTesting, &EmulatorWindow::testingMenu_, "testingMenu"},
};

const TSubmenuItem& SubmenuItem(TCommonText title) {
  return *std::find_if(std::begin(kSubmenuItems), std::end(kSubmenuItems),
                       [title](const TSubmenuItem& item) { return item.Title == title; });
}

}  // namespace

// The menus are the core's; the window gives each item its object name and
// handler. A command on the bar itself stands as a top-level item; the page's
// own items are left out.
void EmulatorWindow::CreateMenuBar(TEmulator emulator) {
  for (const TMenu& menu : emulator == TEmulator::Turing ? TuringMenus() : MarkovMenus()) {
    if (menu.Command) {
      QAction* action = menuBar_->addAction(QText(menu.Title));
      captions_.emplace_back(action, menu.Title);
      AddCommandItem(action, *menu.Command);
      continue;
    }
    QMenu* submenu = menuBar_->addMenu(QText(menu.Title));
    captions_.emplace_back(submenu->menuAction(), menu.Title);
    const TSubmenuItem& own = SubmenuItem(menu.Title);
    submenu->menuAction()->setObjectName(own.Name);
    this->*own.Action = submenu->menuAction();
    for (const TMenuItem& item : menu.Items) {
      if (item.PageOnly) continue;
      if (item.AfterSeparator) submenu->addSeparator();
      QAction* action = submenu->addAction(QText(item.Caption));
      captions_.emplace_back(action, item.Caption);
      AddCommandItem(action, item.Command);
    }
  }
}

void EmulatorWindow::AddCommandItem(QAction* action, TCommand command) {
  const TCommandItem& item = kCommandItems[static_cast<int>(command)];
  action->setObjectName(item.Name);
  commandActions_[static_cast<size_t>(command)] = action;
  if (item.Action != nullptr) this->*item.Action = action;
  if (item.Handler != nullptr)
    connect(action, &QAction::triggered, this, [this, command, handler = item.Handler] {
      BeforeCommand(command);
      (this->*handler)();
    });
}

void EmulatorWindow::BeforeCommand(TCommand command) {
  if (EndsRowHint(command)) ClearRowHint();
}

QAction* EmulatorWindow::CommandAction(TCommand command) const {
  return commandActions_[static_cast<size_t>(command)];
}

void EmulatorWindow::CreateModeTable() {
  modes_ = ModeTable(ModeRules(), {fileMenu_, editMenu_, runMenu_, testingMenu_, helpAction_, restoreWordAction_,
                                   stepBackAction_, stopAction_, backToProgramAction_, wordButton_, programButton_,
                                   runButton_, stepButton_, restoreButton_});
}

void EmulatorWindow::Build() {
  CreateMenus();
  CreateControls();
  CreateModeTable();
  testing_ = CreateTaskTesting();
  SetMode(WindowMode::Idle);
  LayOut();
}

void EmulatorWindow::CreateClientArea() {
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, windowW_, menuHeight);
  clientArea_ = new QWidget(this);
  clientArea_->setGeometry(0, menuHeight, windowW_, windowH_ - menuHeight);
}

QLabel* EmulatorWindow::AddLabel(const char* utf8Text) {
  auto* label = new QLabel(QString::fromUtf8(utf8Text), clientArea_);
  label->hide();
  return label;
}

PictureBox* EmulatorWindow::AddPicture() {
  auto* picture = new PictureBox(clientArea_);
  picture->hide();
  return picture;
}

void EmulatorWindow::CreateSharedControls(const std::array<TextOf, 5>& hints) {
  notesMemo_ = new QPlainTextEdit(clientArea_);
  notesMemo_->setReadOnly(true);
  notesMemo_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  notesMemo_->installEventFilter(this);
  notesMemo_->hide();

  rowHintLabel_ = new QLabel(clientArea_);
  rowHintLabel_->setObjectName("rowHint");
  rowHintLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  rowHintLabel_->hide();

  acceptButton_ = MakeInputButton(QText(TCommonText::Accept), clientArea_);
  cancelButton_ = MakeInputButton(QText(TCommonText::Cancel), clientArea_);
  connect(acceptButton_, &QPushButton::clicked, this, [this] { OnAccept(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { OnCancel(); });

  const char* names[] = {"wordButton", "programButton", "runButton", "stepButton", "restoreButton"};
  QToolButton** buttons[] = {&wordButton_, &programButton_, &runButton_, &stepButton_, &restoreButton_};
  for (int i = 0; i < 5; ++i) {
    auto* b = new QToolButton(clientArea_);
    b->setObjectName(names[i]);
    toolHints_[i] = hints[i];
    b->setToolTip(hints[i]());
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(false);
    b->installEventFilter(this);
    connect(b, &QToolButton::clicked, this, [this, i] { OnToolButton(i + 1); });
    *buttons[i] = b;
  }
}

void EmulatorWindow::SetToolHint(int index, TextOf hint) {
  toolHints_[index - 1] = std::move(hint);
  ToolButton(index)->setToolTip(toolHints_[index - 1]());
}

void EmulatorWindow::SetTitle(TextOf caption, const std::string& utf8Path) {
  titleCaption_ = std::move(caption);
  titlePath_ = utf8Path;
  setWindowTitle(titleCaption_() + (titlePath_.empty() ? QString() : " - " + Utf8ToQ(titlePath_)));
}

void EmulatorWindow::OnLanguage() { SwitchLanguage(NextLanguage()); }

void EmulatorWindow::Retranslate() {
  for (const auto& [action, caption] : captions_) action->setText(QText(caption));
  acceptButton_->setText(QText(TCommonText::Accept));
  cancelButton_->setText(QText(TCommonText::Cancel));
  for (int i = 1; i <= 5; ++i) ToolButton(i)->setToolTip(toolHints_[i - 1]());
  if (titleCaption_) SetTitle(titleCaption_, titlePath_);
  testing_->Retranslate();
  RetranslateWindow();
}

void EmulatorWindow::LayOutToolButtons(int screenW, const std::array<int, 5>& pictures) {
  const int side = Div(screenW, 40);
  for (int i = 1; i <= 5; ++i) {
    QToolButton* b = ToolButton(i);
    b->setGeometry(Round(screenW * 0.76) + (i - 1) * (side + Div(screenW, 500)), 0, side, side);
    b->setIconSize(QSize(side - 4, side - 4));
    b->setIcon(ToolButtonIcon(pictures[i - 1], side - 4));
  }
}

QToolButton* EmulatorWindow::ToolButton(int index) const {
  switch (index) {
    case 1: return wordButton_;
    case 2: return programButton_;
    case 3: return runButton_;
    case 4: return stepButton_;
    default: return restoreButton_;
  }
}

void EmulatorWindow::OnToolButton(int index) {
  ToolButton(index)->setDown(false);
  switch (index) {
    case 1:
      if (!editMenu_->isEnabled()) break;
      BeforeCommand(TCommand::Word);
      OnEditWord();
      break;
    case 2:
      if (!editMenu_->isEnabled()) break;
      BeforeCommand(TCommand::Program);
      OnEditProgram();
      break;
    case 3:
      if (runMenu_->isEnabled()) OnRun();
      break;
    case 4:
      if (runMenu_->isEnabled()) OnStep();
      break;
    default:
      if (!runMenu_->isEnabled()) break;
      if (Shared().Status.Running)
        OnStepBack();
      else
        OnRestoreWord();
      break;
  }
}

void EmulatorWindow::DispatchCommandKey(int key) {
  TRunStatus& status = Shared().Status;
  switch (key) {
    case VK_ESCAPE:
      if (status.Running) {
        status.StopNoAsk = true;
        OnStop();
      }
      break;
    case CHAR_CTRL_S:
      if (status.Running) break;
      BeforeCommand(TCommand::Save);
      OnSave();
      break;
    case CHAR_CTRL_O:
      if (status.Running) break;
      BeforeCommand(TCommand::Open);
      OnOpen();
      break;
    case VK_F4:
      if (status.Running) break;
      BeforeCommand(TCommand::Word);
      OnEditWord();
      break;
    case VK_F5:
      if (status.Running) break;
      BeforeCommand(TCommand::Program);
      OnEditProgram();
      break;
    case VK_F8: OnStep(); break;
    case VK_F9: OnRun(); break;
    default: break;
  }
}

void EmulatorWindow::SetMode(WindowMode mode) {
  mode_ = mode;
  modes_.Apply(mode);
}

bool EmulatorWindow::IsInputOpen() const { return !acceptButton_->isHidden(); }

void EmulatorWindow::OpenInput(QWidget& input) {
  acceptButton_->show();
  cancelButton_->show();
  SetMode(WindowMode::Input);
  openInput_ = &input;
  input.setFocus();
}

void EmulatorWindow::CloseInput() {
  openInput_ = nullptr;
  acceptButton_->hide();
  cancelButton_->hide();
  SetMode(WindowMode::Idle);
}

void EmulatorWindow::AcceptOnEnter(QLineEdit& input) {
  enterInputs_.push_back(&input);
  input.installEventFilter(this);
}

std::optional<std::string> EmulatorWindow::CheckTypedInput(QLineEdit& input, const TextCheck& check) {
  const TTypedText typed = ReadTypedText(QToUtf8(input.text()));
  std::string text = typed.Bytes;
  const std::optional<std::string> error = check(text);
  input.setText(Utf8ToQ(TypedTextToUtf8(text, typed)));
  if (error) {
    ShowError(TypedTextToUtf8(*error, typed));
    return std::nullopt;
  }
  return text;
}

bool EmulatorWindow::RefuseReferenceExample(const std::string& utf8Message) {
  if (!IsReferenceExample(Shared().ProgramFileName)) return false;
  ShowError(utf8Message);
  return true;
}

bool EmulatorWindow::EditModally(QDialog* editor) {
  TRunStatus& status = Shared().Status;
  status.Accepted = false;
  if (editor != nullptr) ShowModal(*editor);
  return status.Accepted;
}

void EmulatorWindow::OpenHelp(int helpMode) {
  Shared().HelpMode = helpMode;
  MakeLaterWindows();
  if (TheHelpWindow != nullptr) ShowModal(*TheHelpWindow);
}

bool EmulatorWindow::LayOutNotes(QLabel& caption, int topWithNotes, int topWithout) {
  std::vector<std::string> lines = MemoLines(*notesMemo_);
  if (lines.size() > static_cast<size_t>(MaxCommentLines)) {
    lines.resize(MaxCommentLines);
    SetMemoLines(*notesMemo_, lines);
  }
  const bool any = !lines.empty();
  caption.setVisible(any);
  notesMemo_->setVisible(any);
  notesMemo_->move(notesMemo_->x(), any ? topWithNotes : topWithout);
  return any;
}

void EmulatorWindow::RedrawAsWithNotes() {
  if (!MemoLines(*notesMemo_).empty()) {
    RedrawAll();
    return;
  }
  SetMemoLines(*notesMemo_, {" "});
  RedrawAll();
  SetMemoLines(*notesMemo_, {});
}

bool EmulatorWindow::StoreNotes() {
  const QString typed = notesMemo_->toPlainText().remove(QChar(0x2060));  // the joiners of SetReadingText
  if (const std::optional<std::string> error = RefuseForeignInNotes(QToUtf8(typed))) {
    ShowError(*error);
    notesMemo_->setFocus();
    return false;
  }
  std::vector<std::string> lines = MemoLines(*notesMemo_);
  CommitComments(lines, Shared().CommentLines);
  SetMemoLines(*notesMemo_, lines);
  notesMemo_->setReadOnly(true);
  return true;
}

void EmulatorWindow::RestoreNotes() {
  SetMemoLines(*notesMemo_, RestoreComments(Shared().CommentLines));
  notesMemo_->setReadOnly(true);
}

// The status text starts right of the window's middle third, so the hint
// has the left of its line: its type shrinks to fit there, down to 9 points,
// and what still does not fit ends in "…", the whole hint in its tooltip.
void EmulatorWindow::ShowRowHint(const std::string& hint, const QLabel& statusPlace) {
  QLabel& label = *rowHintLabel_;
  if (hint.empty() || statusPlace.isHidden()) {
    label.hide();
    return;
  }
  const int margin = Div(windowW_, 60), width = statusPlace.x() - 2 * margin;
  const QString text = ToQ(hint);
  QFont font = LabelFont(Shared().Screen.BaseFontSize, false);
  while (font.pointSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > width)
    font.setPointSize(font.pointSize() - 1);
  label.setFont(font);
  label.setText(QFontMetrics(font).elidedText(text, Qt::ElideRight, width));
  label.setToolTip(label.text() == text ? QString() : text);
  label.setGeometry(margin, statusPlace.y(), width, statusPlace.height());
  label.show();
}

void EmulatorWindow::ShowTaskText(QLabel& label, const std::string& taskText, int fontSize) {
  const std::string text = taskText.empty() ? taskText : taskText.substr(0, taskText.size() - 1);
  // The text keeps inside the window and above the table (which starts LH div
  // 12 below it): in a smaller type where it is long, on further lines below
  // the readable size, cut with "…" (and whole in the tooltip) at the last.
  const int parentWidth = label.parentWidget() != nullptr ? label.parentWidget()->width() : 0;
  const int room = parentWidth - 2 * Div(parentWidth, 15);
  const int height = Div(Shared().Screen.ScreenH, 12) - 2;
  const TFittedText fitted = FitText(
      text, fontSize, room,
      [&](int size, const std::string& line) { return QFontMetrics(LabelFont(size)).horizontalAdvance(ToQ(line)); },
      [&](int size) { return height / QFontMetrics(LabelFont(size)).lineSpacing(); });
  QStringList lines;
  for (const std::string& line : fitted.Lines) lines << ToQ(line);
  label.setFont(LabelFont(fitted.Size));
  label.setText(lines.join('\n'));
  label.setToolTip(fitted.Cut ? ToQ(text) : QString());
  label.adjustSize();
}

void EmulatorWindow::OnChooseTask() { testing_->OnChooseTask(); }
void EmulatorWindow::OnTest() { testing_->OnTest(); }
void EmulatorWindow::OnBackToProgram() { testing_->OnBackToProgram(); }
void EmulatorWindow::SetTaskRandom(std::mt19937* random) { testing_->SetRandom(random); }

QFont EmulatorWindow::LabelFont(int size, bool bold) {
  TFontSpec font;
  font.Size = size;
  font.Bold = bold;
  return MakeQFont(font);
}

// Typed characters are ignored while the task list or the results are up.
void EmulatorWindow::FormKeyPress(int ch) {
  if (testing_->IsShown()) return;
  if (ch == CHAR_CTRL_O || ch == CHAR_CTRL_S || ch == VK_ESCAPE) FormKeyDown(ch);
}

bool EmulatorWindow::FormCloseQuery() {
  if (!CloseConfirmed) OnExit();
  return CloseConfirmed;
}

void EmulatorWindow::showEvent(QShowEvent* event) {
  TFormBase::showEvent(event);
  FormActivate();
}

void EmulatorWindow::closeEvent(QCloseEvent* event) {
  if (!FormCloseQuery()) {
    event->ignore();
    return;
  }
  TFormBase::closeEvent(event);
}

// Every way of closing the dialog (its close box, a platform reject) runs the
// exit command first; Esc never gets here because the window keeps its keys.
void EmulatorWindow::reject() {
  if (FormCloseQuery()) TFormBase::reject();
}

void EmulatorWindow::keyPressEvent(QKeyEvent* event) {
  DispatchKey(*event);
  event->accept();
}

namespace {

// The keys that move along the menus while the menu bar highlights one.
bool IsMenuNavigationKey(int key) {
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: return true;
    default: return false;
  }
}

}  // namespace

// Double clicks on the tool buttons and the keys of the read-only notes memo
// and of the menu bar are the window's.
bool EmulatorWindow::eventFilter(QObject* watched, QEvent* event) {
  // A menu closed with Esc leaves the keyboard focus on the menu bar, which
  // would take every later Esc for itself: the window's keys reach the window
  // from there too. The keys that move along the menus stay the bar's while it
  // highlights one, and Esc also reaches the bar, so it puts the highlight away.
  if (watched == menuBar_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (menuBar_->activeAction() != nullptr && IsMenuNavigationKey(key->key())) return false;
    DispatchKey(*key);
    return key->key() != Qt::Key_Escape;
  }
  // A double click on a tool button only puts it up again: the first click has
  // acted already, and a second run or step would surprise the user.
  if (event->type() == QEvent::MouseButtonDblClick) {
    for (int i = 1; i <= 5; ++i)
      if (watched == ToolButton(i)) {
        ToolButton(i)->setDown(false);
        return true;
      }
  }
  // Enter accepts an open single-line input; the key goes no further, so no
  // button or window acts on it a second time.
  if (event->type() == QEvent::KeyPress && IsInputOpen() && watched == openInput_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool singleLine = std::find(enterInputs_.begin(), enterInputs_.end(), watched) != enterInputs_.end();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && singleLine) {
      OnAccept();
      return true;
    }
  }
  // The memo passes its keys on, except the ones that scroll it.
  if (watched == notesMemo_ && event->type() == QEvent::KeyPress && notesMemo_->isReadOnly()) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_Left:
      case Qt::Key_Right: return false;
      default: DispatchKey(*key); return true;
    }
  }
  return TFormBase::eventFilter(watched, event);
}

// One key event is a key and, when it types something, a character. Esc and
// Backspace type themselves: they were handled as keys already and are not
// passed on a second time.
void EmulatorWindow::DispatchKey(const QKeyEvent& event) {
  const int key = VirtualKeyOf(event);
  if (key != 0) FormKeyDown(key);
  const int ch = TypedCharOf(event);
  if (ch >= 0 && ch != key) FormKeyPress(ch);
}

}  // namespace emu
