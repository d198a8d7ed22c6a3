// The window program's entry: shared state and help texts first, then the
// seven windows in their fixed order, with only the start screen shown.
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/tm01.h"
#include "common/help_texts.h"
#include "common/tm06.h"
#include "common/tm07.h"
#include "common/ui_shared.h"
#include "markov/tm03.h"
#include "markov/tm04.h"
#include "platform/dialogs.h"
#include "platform/qt_dialogs.h"
#include "turing/tm02.h"
#include "turing/tm05.h"

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char** argv) {
  // Without a display Qt would abort with a long message; one clear line is kinder.
  if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
    std::fputs("turing-markov: no graphical display found (DISPLAY is not set); start it from a desktop session.\n",
               stderr);
    return 1;
  }

  emu::Shared();
  emu::HelpTexts();

  QApplication app(argc, argv);
  emu::QtDialogs dialogs;
  emu::SetCurrentDialogs(&dialogs);

  emu::TForm1 form1;
  emu::Form1 = &form1;
  emu::TForm2 form2;
  emu::Form2 = &form2;
  emu::TForm3 form3;
  emu::Form3 = &form3;
  emu::TForm4 form4;
  emu::Form4 = &form4;
  emu::TForm5 form5;
  emu::Form5 = &form5;
  emu::TForm6 form6;
  emu::Form6 = &form6;
  emu::TForm7 form7;
  emu::Form7 = &form7;

  form1.show();
  const int code = app.exec();
  emu::SetCurrentDialogs(nullptr);
  return code;
}
