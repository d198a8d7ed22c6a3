// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What every window of the program shares: a fixed size, a centred and pinned
// position (moving it puts it back), modal showing that tests can answer, and
// the end of the application.
#pragma once

#include <QDialog>
#include <QSize>
#include <functional>

namespace emu {

class TFormBase : public QDialog {
  Q_OBJECT
 public:
  explicit TFormBase(QWidget* parent = nullptr);

  // Fixed client size, single border with only the close button.
  void SetFixedClientSize(int width, int height);
  // Remembers the position; every later move is undone (FormChangeBounds).
  void PinAt(int left, int top);
  int PinnedLeft() const { return pinLeft_; }
  int PinnedTop() const { return pinTop_; }

 protected:
  void moveEvent(QMoveEvent* event) override;

 private:
  int pinLeft_ = 0;
  int pinTop_ = 0;
  bool pinned_ = false;
  bool restoring_ = false;
};

// The primary display's size; a test may put another size in its place.
QSize DisplaySize();
void SetDisplaySizeOverride(QSize size);  // an empty size removes the override

// Shows a form modally and returns when it closes. Tests install a hook that
// receives the shown form, works it and closes it, so nothing blocks.
int ShowModal(QDialog& form);
using ModalHook = std::function<void(QDialog&)>;
void SetModalHook(ModalHook hook);

// The windows an emulator window opens from its commands (its program editor,
// help, the overwrite question) are made when one of them is first needed, so
// the emulator window itself shows sooner. The program sets the maker; every
// command that opens one of them calls MakeLaterWindows first, which runs the
// maker once. Tests that set those windows themselves set no maker.
void SetLaterWindowsMaker(std::function<void()> maker);
void MakeLaterWindows();

// Ends the application with an exit code (the emulator windows' "Конец").
// Tests install a hook that records the code instead.
void EndApplication(int code);
void SetEndApplicationHook(std::function<void(int)> hook);

}  // namespace emu
