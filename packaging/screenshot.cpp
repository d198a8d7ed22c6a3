// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the screenshot of the AppStream metadata with the program's own
// drawing: the Turing window on a 1024 x 768 display, drawn on the offscreen
// platform, with an example program open and a few steps of its run done.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/screen_size.h"
#include "common/help_texts.h"
#include "common/ui_shared.h"
#include "platform/dialogs.h"
#include "platform/qt_form.h"
#include "platform/scripted_dialogs.h"
#include "turing/turing_window.h"

namespace {

constexpr int kDisplayW = 1024;
constexpr int kDisplayH = 768;
constexpr int kSteps = 9;  // the head has carried the first symbol to the end of the word

int Fail(const char* what) {
  std::fprintf(stderr, "turing-markov-screenshot: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: turing-markov-screenshot PROGRAM.trn OUTPUT.png\n", stderr);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  emu::Shared();
  emu::HelpTexts();
  QApplication app(argc, argv);
  const QString program = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
  const QString output = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();

  // The window writes its state file into the current folder: a scratch one,
  // holding a copy of the program under its own name.
  QTemporaryDir work;
  const QString copy = work.filePath(QFileInfo(program).fileName());
  if (!work.isValid() || !QFile::copy(program, copy)) return Fail("cannot copy the program into a scratch folder");
  QDir::setCurrent(work.path());

  emu::SetDisplaySizeOverride(QSize(kDisplayW, kDisplayH));
  emu::Shared().Screen = emu::ComputeWorkingScreen(kDisplayW, kDisplayH, false);
  emu::ScriptedDialogs dialogs;
  emu::SetCurrentDialogs(&dialogs);

  emu::TuringWindow window;
  emu::TheTuringWindow = &window;
  window.show();
  QApplication::processEvents();
  dialogs.Files.push_back(copy.toStdString());
  window.OnOpen();
  for (int i = 0; i < kSteps; ++i) window.OnStep();
  QApplication::processEvents();

  const QPixmap shot = window.grab();
  const bool saved = !shot.isNull() && shot.save(output, "PNG");
  emu::TheTuringWindow = nullptr;
  emu::SetCurrentDialogs(nullptr);
  if (!dialogs.Messages.empty()) return Fail(("the window said: " + dialogs.LastText()).c_str());
  if (!saved) return Fail("cannot write the picture");
  std::printf("%s: %d x %d\n", argv[2], shot.width(), shot.height());
  return 0;
}
