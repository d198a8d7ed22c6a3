// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the start-up measure compares against: a bare Qt 6 Widgets program
// showing one 1150 x 920 main window with a menu bar and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("bare");
  window.menuBar()->addMenu("File");
  window.resize(1150, 920);
  window.show();
  return app.exec();
}
