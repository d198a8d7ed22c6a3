// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start screen (TForm1, its instance Form1): the title, the settings lines
// and the links to the two emulators.
#pragma once

#include <QLabel>
#include <functional>

#include "desktop/qt/qt_form.h"
#include "desktop/shared/ui_language.h"

namespace emu {

class StartScreen : public TFormBase, public LanguageFollower {
  Q_OBJECT
 public:
  explicit StartScreen(QWidget* parent = nullptr);

  QLabel* institutionLabel_;  // Label1
  QLabel* departmentLabel_;   // Label2
  QLabel* titleLabel_;        // Label3 "ЭМУЛЯТОР "
  QLabel* turingTitleLabel_;  // Label4 "Машин Тьюринга и"
  QLabel* markovTitleLabel_;  // Label5 "Нормальных алгоритмов Маркова"
  QLabel* gapLabel_;          // Label6, empty
  QLabel* turingLink_;        // Label7 "1. Машины Тьюринга"
  QLabel* markovLink_;        // Label8 "2. Нормальные алгоритмы Маркова"
  QLabel* authorLabel_;       // Label9
  QLabel* placeYearLabel_;    // Label10

  void FormCreate();
  // The texts of the tables and the labels' places, which follow their widths.
  void Retranslate() override;
  void OnTuringLinkClick();  // Label7Click
  void OnTuringLinkHover();  // Label7MouseMove
  void OnTuringLinkLeave();  // Label7MouseLeave
  void OnMarkovLinkClick();  // Label8Click
  void OnMarkovLinkHover();  // Label8MouseMove
  void OnMarkovLinkLeave();  // Label8MouseLeave

  // What a click on an emulator's line shows. The program makes that window
  // (with the windows it uses) only then, so the start screen comes up without
  // building the emulators first; without a maker the program-wide pointer
  // (TheTuringWindow, TheMarkovWindow) is shown.
  using TWindowMaker = std::function<QDialog*()>;
  void SetWindowMakers(TWindowMaker turing, TWindowMaker markov);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OpenEmulator(QDialog* window);

  TWindowMaker makeTuring_;
  TWindowMaker makeMarkov_;
};

// The instance the program creates at start-up (null until then).
extern StartScreen* TheStartScreen;

}  // namespace emu
