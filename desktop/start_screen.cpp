// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start screen: fixes the working screen size, lays out its ten labels and
// opens one of the two emulators.
#include "desktop/start_screen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "common/texts.h"
#include "platform/screen_size.h"
#include "common/start_screen_text.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/markov/markov_window.h"
#include "platform/geometry.h"
#include "desktop/qt/qt_text.h"
#include "desktop/turing/turing_window.h"

namespace emu {

// The pointer stays null until something assigns the start screen to it.
StartScreen* TheStartScreen = nullptr;

namespace {

const QColor kTextColour(0, 0, 0);
const QColor kTitleColour(68, 68, 85);
// The links turn this colour while the mouse moves over them and go back to the text colour when
// it leaves.
const QColor kHoverColour(0, 0, 255);

void SetColour(QLabel& label, const QColor& colour) {
  QPalette p = label.palette();
  p.setColor(QPalette::WindowText, colour);
  label.setPalette(p);
}

void SetFont(QLabel& label, int pointSize, bool bold = false, bool underline = false) {
  QFont f = label.font();
  // A font size computed from a very narrow window can round to zero or below, so it is raised to
  // 1 before it is set.
  f.setPointSize(pointSize > 0 ? pointSize : 1);
  f.setBold(bold);
  f.setUnderline(underline);
  label.setFont(f);
}

// The label's width follows its text. The labels below count from its stated
// height; a font taller than that still shows whole, since the label grows
// downwards rather than cutting the text.
void Place(QLabel& label, int left, int top, int height) {
  const QSize hint = label.sizeHint();
  label.setGeometry(left, top, hint.width(), std::max(height, hint.height()));
}

// This counts from the height passed to Place, not from the label's real height, so a label that
// grew for a taller font does not push the ones below. A label at y 20 with height 24 and gap 14
// puts the next one at 58.
int Below(const QLabel& label, int height, int gap) { return label.y() + height + gap; }

}  // namespace

StartScreen::StartScreen(QWidget* parent) : TFormBase(parent) {
  // Each label member is paired with its object name. The labels are parented to the screen, so
  // they are deleted with it, and they must all exist before FormCreate touches them.
  const std::pair<QLabel**, const char*> labels[] = {
      {&institutionLabel_, "institutionLabel"}, {&departmentLabel_, "departmentLabel"},
      {&titleLabel_, "titleLabel"},             {&turingTitleLabel_, "turingTitleLabel"},
      {&markovTitleLabel_, "markovTitleLabel"}, {&gapLabel_, "gapLabel"},
      {&turingLink_, "turingLink"},             {&markovLink_, "markovLink"},
      {&authorLabel_, "authorLabel"},           {&placeYearLabel_, "placeYearLabel"}};
  for (auto [label, name] : labels) {
    *label = new QLabel(this);
    (*label)->setObjectName(name);
  }
  FormCreate();
}

void StartScreen::FormCreate() {
  const QSize display = DisplaySize();
  TScreenSize& screen = Shared().Screen;
  // The working screen is stored in the shared state before Retranslate runs, because Retranslate
  // places every label from its ScreenW and ScreenH.
  screen = ComputeWorkingScreen(display.width(), display.height(), MarkerFilePresent());
  const TWindowRect r = PlaceMainWindow(display.width(), display.height(), screen);
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);

  const int w = r.Width;
  // The font sizes scale with the window width: a width of 1000 gives 20, 40, 35 and 15.
  const int size1 = Round(w * 0.02);
  const int size3 = Round(w * 0.04);
  const int size4 = Round(w * 0.035);
  const int size6 = Round(w * 0.015);

  // Entries 0 to 3 of the start screen text fill the institution, department, author and
  // place-and-year lines in that order.
  const auto settings = ReadStartScreenText();
  institutionLabel_->setText(Utf8ToQ(settings[0]));
  departmentLabel_->setText(Utf8ToQ(settings[1]));
  gapLabel_->setText(QString());
  authorLabel_->setText(Utf8ToQ(settings[2]));
  placeYearLabel_->setText(Utf8ToQ(settings[3]));

  SetFont(*institutionLabel_, size1);
  SetFont(*departmentLabel_, size1);
  SetFont(*titleLabel_, size3, true);
  SetFont(*turingTitleLabel_, size4, true);
  SetFont(*markovTitleLabel_, size4, true);
  SetFont(*gapLabel_, size6);
  SetFont(*turingLink_, size1, false, true);
  SetFont(*markovLink_, size1, false, true);
  SetFont(*authorLabel_, size1);
  SetFont(*placeYearLabel_, size1);
  for (QLabel* label :
       {institutionLabel_, departmentLabel_, gapLabel_, turingLink_, markovLink_, authorLabel_, placeYearLabel_})
    SetColour(*label, kTextColour);
  for (QLabel* label : {titleLabel_, turingTitleLabel_, markovTitleLabel_}) SetColour(*label, kTitleColour);
  // Retranslate comes after the fonts are set, because Place sizes each label from a sizeHint that
  // depends on both its font and its text.
  Retranslate();

  for (QLabel* label : {turingLink_, markovLink_}) {
    // Mouse tracking makes MouseMove arrive without a button held, so hovering can recolour the
    // link. The filter routes these events to the handlers.
    label->setMouseTracking(true);
    label->installEventFilter(this);
  }
}

void StartScreen::Retranslate() {
  setWindowTitle(QText(TCommonText::StartTitle));
  titleLabel_->setText(QText(TCommonText::StartEmulator));
  turingTitleLabel_->setText(QText(TCommonText::StartOfTuringMachines));
  markovTitleLabel_->setText(QText(TCommonText::StartOfMarkovAlgorithms));
  turingLink_->setText(QText(TCommonText::StartTuring));
  markovLink_->setText(QText(TCommonText::StartMarkov));

  const int sw = Shared().Screen.ScreenW;
  const int sh = Shared().Screen.ScreenH;
  const int tall = Div(sh, 30);
  const int low = Div(sh, 50);
  // Most labels are placed in a chain, each one a gap below the previous label's stated height, so
  // only the first label's top is absolute.
  Place(*institutionLabel_, Div(sw, 12), Div(sh, 50), tall);
  Place(*departmentLabel_, Div(sw, 10), Below(*institutionLabel_, tall, Div(sh, 50)), tall);
  Place(*titleLabel_, Round(sw / 3.3), Below(*departmentLabel_, tall, Div(sh, 7)), tall);
  Place(*turingTitleLabel_, Round(sw / 4.6), Below(*titleLabel_, tall, Div(sh, 20)), tall);
  Place(*markovTitleLabel_, Round(sw / 17.3), Below(*turingTitleLabel_, tall, Div(sh, 20)), tall);
  Place(*gapLabel_, Div(sw, 8), Below(*markovTitleLabel_, tall, Div(sh, 6)), low);
  Place(*turingLink_, Div(sw, 8), Below(*gapLabel_, low, Div(sh, 50)), low);
  Place(*markovLink_, Div(sw, 8), Below(*turingLink_, low, Div(sh, 50)), low);
  // The author and place lines are anchored from the bottom, about a fifth of the height up,
  // rather than chained to the links above.
  const int authorLeft = Div(sw, 3) - Div(sw, 30);
  Place(*authorLabel_, authorLeft, sh - Round(sh / 4.6), low);
  Place(*placeYearLabel_, authorLeft, Below(*authorLabel_, low, Div(sh, 45)), low);
}

bool StartScreen::eventFilter(QObject* watched, QEvent* event) {
  const bool line7 = watched == turingLink_;
  const bool line8 = watched == markovLink_;
  // Events for any other watched object go straight to the base class.
  if (!line7 && !line8) return TFormBase::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove:
      line7 ? OnTuringLinkHover() : OnMarkovLinkHover();
      break;
    case QEvent::Leave:
      line7 ? OnTuringLinkLeave() : OnMarkovLinkLeave();
      break;
    case QEvent::MouseButtonRelease:
      // Only a left-button release counts as a click, and it is consumed. Moves, leaves and other
      // buttons also reach the base class.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        line7 ? OnTuringLinkClick() : OnMarkovLinkClick();
        return true;
      }
      break;
    default:
      break;
  }
  return TFormBase::eventFilter(watched, event);
}

// The start screen is left only by choosing an emulator or closing it, not by
// the Esc that closes a dialog.
void StartScreen::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Esc is accepted and never passed to TFormBase.
    event->accept();
    return;
  }
  TFormBase::keyPressEvent(event);
}

void StartScreen::OnTuringLinkHover() { SetColour(*turingLink_, kHoverColour); }
void StartScreen::OnTuringLinkLeave() { SetColour(*turingLink_, kTextColour); }
void StartScreen::OnMarkovLinkHover() { SetColour(*markovLink_, kHoverColour); }
void StartScreen::OnMarkovLinkLeave() { SetColour(*markovLink_, kTextColour); }

void StartScreen::SetWindowMakers(TWindowMaker turing, TWindowMaker markov) {
  makeTuring_ = std::move(turing);
  makeMarkov_ = std::move(markov);
}

// A maker, when set, builds the window at this point. Otherwise the program-wide pointer is used;
// if that is null, OpenEmulator just ends the application.
void StartScreen::OnTuringLinkClick() { OpenEmulator(makeTuring_ ? makeTuring_() : TheTuringWindow); }
void StartScreen::OnMarkovLinkClick() { OpenEmulator(makeMarkov_ ? makeMarkov_() : TheMarkovWindow); }

// The start screen stays hidden for good; the application ends when the
// emulator window closes.
void StartScreen::OpenEmulator(QDialog* window) {
  hide();
  // When no window is given, the application ends at once after hiding the start screen.
  if (window != nullptr) ShowModal(*window);
  EndApplication(0);
}

}  // namespace emu
