// The window program's entry: shared state and help texts first, then the
// seven windows in their fixed order, with only the start screen shown.
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <cstdio>
#include <cstdlib>

#include "app/diagram_window.h"
#include "app/start_screen.h"
#include "common/help_texts.h"
#include "common/help_window.h"
#include "common/overwrite_dialog.h"
#include "common/ui_shared.h"
#include "markov/markov_editor.h"
#include "markov/markov_window.h"
#include "platform/dialogs.h"
#include "platform/qt_dialogs.h"
#include "platform/qt_translations.h"
#include "turing/turing_editor.h"
#include "turing/turing_window.h"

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
  emu::InstallQtTranslations(app);
  // The program's icon in every size it is built in with.
  QIcon icon;
  for (QDirIterator it(":/window-icon", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) icon.addFile(it.next());
  app.setWindowIcon(icon);
  emu::QtDialogs dialogs;
  emu::SetCurrentDialogs(&dialogs);

  emu::StartScreen startScreen;
  emu::TheStartScreen = &startScreen;
  emu::TuringWindow turingWindow;
  emu::TheTuringWindow = &turingWindow;
  emu::DiagramWindow diagramWindow(turingWindow);
  emu::MarkovWindow markovWindow;
  emu::TheMarkovWindow = &markovWindow;
  emu::MarkovEditor markovEditor;
  emu::TheMarkovEditor = &markovEditor;
  emu::TuringEditor turingEditor;
  emu::TheTuringEditor = &turingEditor;
  emu::HelpWindow helpWindow;
  emu::TheHelpWindow = &helpWindow;
  emu::OverwriteDialog overwriteDialog;
  emu::TheOverwriteDialog = &overwriteDialog;

  startScreen.show();
  const int code = app.exec();
  emu::SetCurrentDialogs(nullptr);
  return code;
}
