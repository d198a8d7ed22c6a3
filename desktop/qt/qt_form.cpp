// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared window behaviour.
#include "desktop/qt/qt_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QScreen>

namespace emu {

namespace {
// An invalid or empty override means the real screen is used.
QSize g_displayOverride;
ModalHook g_modalHook;
std::function<void(int)> g_endHook;
}  // namespace

TFormBase::TFormBase(QWidget* parent) : QDialog(parent) {
  // A fixed-size dialog with a title and only the close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setSizeGripEnabled(false);
}

void TFormBase::SetFixedClientSize(int width, int height) { setFixedSize(width, height); }

void TFormBase::PinAt(int left, int top) {
  pinLeft_ = left;
  pinTop_ = top;
  pinned_ = true;
  move(left, top);
}

void TFormBase::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  // A move here raises moveEvent again; restoring_ stops that nested event from moving once more.
  if (pinned_ && !restoring_ && (x() != pinLeft_ || y() != pinTop_)) {
    restoring_ = true;
    move(pinLeft_, pinTop_);
    restoring_ = false;
  }
}

QSize DisplaySize() {
  if (g_displayOverride.isValid() && !g_displayOverride.isEmpty()) return g_displayOverride;
  QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, 1024x768 is assumed.
  return screen != nullptr ? screen->size() : QSize(1024, 768);
}

void SetDisplaySizeOverride(QSize size) { g_displayOverride = size; }

int ShowModal(QDialog& form) {
  // With a hook the form is shown without blocking, its result first set to 0; a form the hook
  // left open is rejected.
  if (g_modalHook) {
    form.setResult(0);
    form.show();
    // The hook is copied before the call, so it may call SetModalHook without destroying the
    // function that is running.
    ModalHook hook = g_modalHook;
    hook(form);
    if (form.isVisible()) form.reject();
    return form.result();
  }
  return form.exec();
}

void SetModalHook(ModalHook hook) { g_modalHook = std::move(hook); }

namespace {
std::function<void()> g_laterWindowsMaker;
}  // namespace

void SetLaterWindowsMaker(std::function<void()> maker) { g_laterWindowsMaker = std::move(maker); }

void MakeLaterWindows() {
  if (!g_laterWindowsMaker) return;
  // The maker is moved out and cleared before it runs, so it runs once even if it calls
  // MakeLaterWindows itself.
  const auto maker = std::move(g_laterWindowsMaker);
  g_laterWindowsMaker = nullptr;
  maker();
}

void EndApplication(int code) {
  // With a hook the code is handed over and no window is closed.
  if (g_endHook) {
    g_endHook(code);
    return;
  }
  QApplication::closeAllWindows();
  QCoreApplication::exit(code);
}

void SetEndApplicationHook(std::function<void(int)> hook) { g_endHook = std::move(hook); }

}  // namespace emu
