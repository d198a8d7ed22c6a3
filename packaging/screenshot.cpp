// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes the screenshots of the README with the program's own drawing, on a
// 1024 x 768 display on the offscreen platform, an example program open:
// - a Turing program (.trn): the Turing window a few steps into its run; with
//   --diagram, beside it the state diagram window (F11) following that run;
// - a Markov program (.mar): the Markov window showing the transformation
//   sequence, stepped to one substitution before the end of its run.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop/turing/diagram_window.h"
#include "common/help_texts.h"
#include "desktop/shared/ui_shared.h"
#include "markov/execution.h"
#include "desktop/markov/markov_window.h"
#include "platform/dialogs.h"
#include "desktop/qt/qt_form.h"
#include "platform/screen_size.h"
#include "platform/scripted_dialogs.h"
#include "desktop/turing/turing_window.h"

namespace {

constexpr int kDisplayW = 1024;
constexpr int kDisplayH = 768;
constexpr int kTuringSteps = 9;  // 006_reverse: the head has carried the first symbol to the end of the word
constexpr int kGap = 12;         // between the Turing window and the diagram beside it
const QColor kDesktop(0xd4, 0xd8, 0xdc);
const QColor kFrame(0x60, 0x60, 0x60);

int Fail(const std::string& what) {
  std::fprintf(stderr, "turing-markov-screenshot: %s\n", what.c_str());
  return 1;
}

// Opens the program in the window through its own "open" command.
template <typename Window>
void Open(Window& window, emu::ScriptedDialogs& dialogs, const QString& program) {
  window.show();
  QApplication::processEvents();
  dialogs.Files.push_back(program.toStdString());
  window.OnOpen();
}

// The diagram's picture beside the Turing window's, each as the window draws
// itself, on a plain desktop; null when either is.
QImage Beside(const QImage& turing, const QImage& diagram) {
  if (turing.isNull() || diagram.isNull()) return QImage();
  QImage both(turing.width() + kGap + diagram.width() + 1, turing.height(), QImage::Format_RGB32);
  both.fill(kDesktop);
  QPainter painter(&both);
  painter.drawImage(0, 0, turing);
  const int x = turing.width() + kGap;
  painter.drawImage(x, 0, diagram);
  painter.setPen(kFrame);
  painter.drawRect(x - 1, 0, diagram.width() + 1, diagram.height() - 1);
  return both;
}

QImage TuringShot(const QString& program, emu::ScriptedDialogs& dialogs, bool withDiagram) {
  emu::TuringWindow window;
  emu::TheTuringWindow = &window;
  emu::DiagramWindow diagram(window);  // a child of the Turing window, gone before it
  Open(window, dialogs, program);
  for (int i = 0; i < kTuringSteps; ++i) window.OnStep();
  QApplication::processEvents();
  QImage shot = window.grab().toImage();
  if (withDiagram) {
    // F11's window, moved from over the Turing window to beside it, as tall.
    window.OnStateDiagram();
    diagram.setGeometry(window.x() + window.width() + kGap, window.y(), window.width() * 4 / 5, window.height());
    QApplication::processEvents();
    shot = Beside(shot, diagram.LayoutError().empty() ? diagram.grab().toImage() : QImage());
  }
  emu::TheTuringWindow = nullptr;
  return shot;
}

QImage MarkovShot(const QString& program, emu::ScriptedDialogs& dialogs) {
  emu::MarkovWindow window;
  emu::TheMarkovWindow = &window;
  Open(window, dialogs, program);
  // The length of the whole run, from a copy.
  emu::TMarkovAlgorithm copy = window.Algorithm();
  emu::TRunStatus status;
  emu::TMarkovResult result;
  emu::RunToEnd(copy, status, result);
  window.OnToggleSequence();
  window.OnStep();  // the first rule found, nothing applied yet
  while (emu::Shared().Status.Running && emu::Shared().Status.StepCount < result.Total - 1) window.OnStep();
  QApplication::processEvents();
  QImage shot = emu::Shared().Status.Running ? window.grab().toImage() : QImage();
  emu::TheMarkovWindow = nullptr;
  return shot;
}

}  // namespace

int main(int argc, char** argv) {
  const bool withDiagram = argc == 4 && std::strcmp(argv[1], "--diagram") == 0;
  const QString program = QString::fromLocal8Bit(argc > 1 ? argv[argc - 2] : "");
  const bool markov = program.endsWith(".mar");
  if (argc != (withDiagram ? 4 : 3) || (withDiagram && markov) || !(markov || program.endsWith(".trn"))) {
    std::fputs(
        "usage: turing-markov-screenshot [--diagram] PROGRAM.trn OUTPUT.png\n"
        "       turing-markov-screenshot PROGRAM.mar OUTPUT.png\n",
        stderr);
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  emu::Shared();
  emu::HelpTexts();
  QApplication app(argc, argv);
  const QFileInfo source(program);
  const QString output = QFileInfo(QString::fromLocal8Bit(argv[argc - 1])).absoluteFilePath();

  // The window writes its state file into the current folder: a scratch one,
  // holding a copy of the program under its own name.
  QTemporaryDir work;
  const QString copy = work.filePath(source.fileName());
  if (!work.isValid() || !QFile::copy(source.absoluteFilePath(), copy))
    return Fail("cannot copy the program into a scratch folder");
  QDir::setCurrent(work.path());

  emu::SetDisplaySizeOverride(QSize(kDisplayW, kDisplayH));
  emu::Shared().Screen = emu::ComputeWorkingScreen(kDisplayW, kDisplayH, false);
  emu::ScriptedDialogs dialogs;
  emu::SetCurrentDialogs(&dialogs);
  const QImage shot = markov ? MarkovShot(copy, dialogs) : TuringShot(copy, dialogs, withDiagram);
  emu::SetCurrentDialogs(nullptr);

  if (!dialogs.Messages.empty()) return Fail("the window said: " + dialogs.LastText());
  if (shot.isNull()) return Fail("the window drew nothing (a run too short, or a diagram that could not be laid out)");
  if (!shot.save(output, "PNG")) return Fail("cannot write the picture");
  std::printf("%s: %d x %d\n", argv[argc - 1], shot.width(), shot.height());
  return 0;
}
