// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window program's entry: shared state and help texts first, then the start
// screen; the emulator the user chooses is made when its line is clicked, and
// its editor, help and overwrite windows when one of them is first opened.
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "desktop/turing/diagram_window.h"
#include "desktop/start_screen.h"
#include "common/help_texts.h"
#include "desktop/shared/help_window.h"
#include "desktop/shared/ui_language.h"
#include "desktop/shared/overwrite_dialog.h"
#include "desktop/shared/ui_shared.h"
#include "desktop/markov/markov_editor.h"
#include "desktop/markov/markov_window.h"
#include "platform/dialogs.h"
#include "desktop/qt/qt_dialogs.h"
#include "desktop/qt/qt_form.h"
#include "desktop/qt/qt_translations.h"
#include "desktop/turing/turing_editor.h"
#include "desktop/turing/turing_window.h"
#include "common/language.h"
#include "translations/catalogues.h"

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

  // The language comes first: whatever is built from the texts below is built in it.
  emu::AddCompiledCatalogues();
  emu::SetLanguage(emu::StartLanguage(QLocale::system().name().toStdString()));
  emu::Shared();
  emu::HelpTexts();

  QApplication app(argc, argv);
  emu::InstallQtTranslations(app, emu::Language());
  // The program's window icon in every size it is built in with: those a title
  // bar or task switcher shows (the menu and the desktop take the installed
  // icons; larger sizes here cost every window's first showing ~15 ms).
  QIcon icon;
  for (QDirIterator it(":/window-icon", QDir::Files, QDirIterator::Subdirectories); it.hasNext();) icon.addFile(it.next());
  app.setWindowIcon(icon);
  emu::QtDialogs dialogs;
  emu::SetCurrentDialogs(&dialogs);

  // Only the start screen is made before the first frame. The working screen
  // size it fixes is what every later window lays itself out from, so making
  // them later gives the same layouts.
  emu::StartScreen startScreen;
  emu::TheStartScreen = &startScreen;
  std::unique_ptr<emu::TuringWindow> turingWindow;
  std::unique_ptr<emu::DiagramWindow> diagramWindow;  // a child of the Turing window: goes first
  std::unique_ptr<emu::MarkovWindow> markovWindow;
  std::unique_ptr<emu::MarkovEditor> markovEditor;
  std::unique_ptr<emu::TuringEditor> turingEditor;
  std::unique_ptr<emu::HelpWindow> helpWindow;
  std::unique_ptr<emu::OverwriteDialog> overwriteDialog;
  const auto makeHelpAndOverwrite = [&] {
    helpWindow = std::make_unique<emu::HelpWindow>();
    emu::TheHelpWindow = helpWindow.get();
    overwriteDialog = std::make_unique<emu::OverwriteDialog>();
    emu::TheOverwriteDialog = overwriteDialog.get();
  };
  startScreen.SetWindowMakers(
      [&]() -> QDialog* {
        turingWindow = std::make_unique<emu::TuringWindow>();
        emu::TheTuringWindow = turingWindow.get();
        diagramWindow = std::make_unique<emu::DiagramWindow>(*turingWindow);
        emu::SetLaterWindowsMaker([&] {
          turingEditor = std::make_unique<emu::TuringEditor>();
          emu::TheTuringEditor = turingEditor.get();
          makeHelpAndOverwrite();
        });
        return turingWindow.get();
      },
      [&]() -> QDialog* {
        markovWindow = std::make_unique<emu::MarkovWindow>();
        emu::TheMarkovWindow = markovWindow.get();
        emu::SetLaterWindowsMaker([&] {
          markovEditor = std::make_unique<emu::MarkovEditor>();
          emu::TheMarkovEditor = markovEditor.get();
          makeHelpAndOverwrite();
        });
        return markovWindow.get();
      });

  startScreen.show();
  const int code = app.exec();
  emu::SetCurrentDialogs(nullptr);
  return code;
}
