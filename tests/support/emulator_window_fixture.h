// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An emulator window opened headless on a 1024 x 768 display in a fresh
// working folder, with fresh shared state and scripted message boxes; the
// window fixtures of both emulators start here.
#pragma once

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "desktop/shared/ui_shared.h"
#include "desktop/qt/qt_form.h"
#include "support/test_support.h"

namespace emu::test {

// What does not depend on the window: the display, the folder, the modal
// forms, the message boxes and the shared state, fresh for every test.
class WindowFixtureBase : public ::testing::Test {
 protected:
  WindowFixtureBase();
  ~WindowFixtureBase() override;
  // The shared state as at start-up on the 1024 x 768 working screen.
  static void FreshSharedState();
  static TRunStatus& Status();
  std::string LastMessage() const;

  ScopedScreen screen_{1024, 768};
  ScopedWorkDir dir_;
  ScopedModal modal_;
  WatchingDialogs dialogs_;
};

// Instance is the window's program-wide pointer (TheTuringWindow, TheMarkovWindow).
template <class Window, Window*& Instance>
class EmulatorWindowFixture : public WindowFixtureBase {
 protected:
  ~EmulatorWindowFixture() override { CloseWindow(); }

  // A fresh window shown for the first time: its activation resets the
  // program (and reads the state file of the working folder where it has one).
  Window& OpenWindow() { return OpenWindowAt(1024, 768); }
  // The same on a display of another size, which the working screen follows.
  Window& OpenWindowAt(int width, int height) {
    SetDisplaySizeOverride(QSize(width, height));
    CloseWindow();
    FreshSharedState();
    Shared().Screen = TScreenSize{width, height, height / 53};
    form_ = std::make_unique<Window>();
    Instance = form_.get();
    form_->show();
    return *form_;
  }
  void CloseWindow() {
    Instance = nullptr;
    form_.reset();
  }

  Window& Form() { return *form_; }
  void Key(Qt::Key key) { QTest::keyClick(form_.get(), key); }
  // A key as the user presses it: to whatever has the keyboard focus.
  void UserKey(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : form_.get(), key);
  }
  // Opens the "Файл" menu with a click on the menu bar, as the user does, and
  // closes it with Esc; false when the menu did not show or close.
  bool OpenMenuAndCloseWithEsc() {
    QApplication::setActiveWindow(form_.get());
    QMenuBar& bar = *form_->menuBar_;
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(form_->fileMenu_).center());
    QMenu* menu = form_->fileMenu_->menu();
    if (!menu->isVisible()) return false;
    QTest::keyClick(menu, Qt::Key_Escape);
    return !menu->isVisible();
  }
  void Accept() { form_->acceptButton_->click(); }
  void Cancel() { form_->cancelButton_->click(); }
  bool InputOpen() const { return !form_->acceptButton_->isHidden(); }

  std::unique_ptr<Window> form_;
};

}  // namespace emu::test
