// The help window: one of six fixed texts in a read-only memo.
#include "common/tm06.h"

#include <QKeyEvent>

#include "app/screen_size.h"
#include "common/help_texts.h"
#include "common/ui_shared.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "platform/qt_keys.h"
#include "platform/qt_text.h"

namespace emu {

TForm6* Form6 = nullptr;

// The form watches the memo's events itself, so Escape pressed in the read-only memo can close the
// window through eventFilter.
TForm6::TForm6(QWidget* parent) : TFormBase(parent), Memo1(new QPlainTextEdit(this)) {
  Memo1->setObjectName("Memo1");
  Memo1->installEventFilter(this);
  // FormCreate runs only after the memo exists, because it changes the memo's font.
  FormCreate();
}

void TForm6::FormCreate() {
  const TScreenSize& screen = Shared().Screen;
  const QSize display = DisplaySize();
  // The window is sized once from the working screen, 0.6 of ScreenW wide (ScreenW 1000 gives 600)
  // and ScreenH divided by 3 high, then centred on the display and pinned there.
  const TWindowRect r = CentreWindow(display.width(), display.height(), Round(screen.ScreenW * 0.6),
                                     Div(screen.ScreenH, 3), screen);
  SetFixedClientSize(r.Width, r.Height);
  PinAt(r.Left, r.Top);
  QFont f = Memo1->font();
  // Bold is set only here, and FormActivate changes just the family and size of the font it reads
  // back, so every showing keeps it bold.
  f.setBold(true);
  Memo1->setFont(f);
}

void TForm6::FormActivate() {
  const int mode = Shared().HelpMode;
  setWindowTitle(ToQ(HelpWindowCaption(mode)));
  Memo1->setReadOnly(true);
  Memo1->setGeometry(0, 0, width(), height());
  // Clearing first keeps each showing from adding the text again below the previous one.
  Memo1->clear();
  QFont f = Memo1->font();
  f.setFamily("Verdana");
  const int size = Round(Shared().Screen.BaseFontSize / 1.2);
  // The size is BaseFontSize divided by 1.2 and rounded (12 gives 10), raised to 1 when it comes
  // out zero or below so the point size stays valid.
  f.setPointSize(size > 0 ? size : 1);
  Memo1->setFont(f);
  for (const std::string& line : HelpWindowLines(HelpTexts(), mode)) Memo1->appendPlainText(ToQ(line));
  // Appending leaves the cursor at the end, so it goes back to the start and the text opens at its
  // top.
  Memo1->moveCursor(QTextCursor::Start);
}

void TForm6::Memo1KeyPress(int key) {
  if (key == VK_ESCAPE) close();
}

void TForm6::showEvent(QShowEvent* event) {
  // The refill runs before the base showEvent, so the caption and text follow the HelpMode current
  // at each showing.
  FormActivate();
  TFormBase::showEvent(event);
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::KeyPress) {
    const int typed = TypedCharOf(*static_cast<QKeyEvent*>(event));
    if (typed == VK_ESCAPE) {
      Memo1KeyPress(typed);
      // Returning true consumes Escape before the memo sees it, and every other event goes on to
      // the base filter.
      return true;
    }
  }
  return TFormBase::eventFilter(watched, event);
}

}  // namespace emu
