// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// QMessageBox and QFileDialog behind the Dialogs interface.
#include "desktop/qt/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "common/texts.h"
#include "desktop/qt/qt_text.h"

namespace emu {

namespace {

// A kind not listed falls through to a box with no icon.
QMessageBox::Icon IconOf(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Warning: return QMessageBox::Warning;
    case TMsgKind::Error: return QMessageBox::Critical;
    case TMsgKind::Information: return QMessageBox::Information;
    case TMsgKind::Confirmation: return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

// Titles come from the program's own texts; an unlisted kind gets an empty title.
QString TitleOf(TMsgKind kind) {
  switch (kind) {
    case TMsgKind::Warning: return QText(TCommonText::BoxWarning);
    case TMsgKind::Error: return QText(TCommonText::BoxError);
    case TMsgKind::Information: return QText(TCommonText::BoxInformation);
    case TMsgKind::Confirmation: return QText(TCommonText::BoxConfirmation);
  }
  return {};
}

}  // namespace

// Only the first bar splits: "A|*.a" becomes "A (*.a)", and a filter with no bar is returned
// unchanged.
std::string QtFilterOf(const std::string& filter) {
  auto bar = filter.find('|');
  if (bar == std::string::npos) return filter;
  return filter.substr(0, bar) + " (" + filter.substr(bar + 1) + ")";
}

TAnswer QtDialogs::Message(const std::string& text, TMsgKind kind, TButtons buttons) {
  // The active window, possibly null, is the parent; the buttons are added below, with the
  // program's own captions.
  QMessageBox box(IconOf(kind), TitleOf(kind), Utf8ToQ(text), QMessageBox::NoButton,
                  QApplication::activeWindow());
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  QPushButton* cancel = nullptr;
  QPushButton* ok = nullptr;
  switch (buttons) {
    case TButtons::Ok:
      ok = box.addButton(QText(TCommonText::ButtonOk), QMessageBox::AcceptRole);
      // The escape button is what Esc or closing the box counts as: OK here, No for Yes/No, Cancel
      // for three buttons.
      box.setEscapeButton(ok);
      break;
    case TButtons::YesNo:
      yes = box.addButton(QText(TCommonText::ButtonYes), QMessageBox::YesRole);
      no = box.addButton(QText(TCommonText::ButtonNo), QMessageBox::NoRole);
      box.setEscapeButton(no);
      break;
    case TButtons::YesNoCancel:
      yes = box.addButton(QText(TCommonText::ButtonYes), QMessageBox::YesRole);
      no = box.addButton(QText(TCommonText::ButtonNo), QMessageBox::NoRole);
      cancel = box.addButton(QText(TCommonText::ButtonCancel), QMessageBox::RejectRole);
      box.setEscapeButton(cancel);
      break;
  }
  box.exec();
  // The clicked button is compared with the ones made; Cancel is handled by the fallback below.
  QAbstractButton* clicked = box.clickedButton();
  if (clicked != nullptr && clicked == ok) return TAnswer::Ok;
  if (clicked != nullptr && clicked == yes) return TAnswer::Yes;
  if (clicked != nullptr && clicked == no) return TAnswer::No;
  // When no known button was clicked, the answer is the one the escape button would give.
  if (buttons == TButtons::Ok) return TAnswer::Ok;
  return buttons == TButtons::YesNo ? TAnswer::No : TAnswer::Cancel;
}

std::optional<std::string> QtDialogs::OpenFile(const TFileDialogSpec& request) {
  QFileDialog dialog(QApplication::activeWindow(), Utf8ToQ(request.Title), Utf8ToQ(request.InitialDir),
                     Utf8ToQ(QtFilterOf(request.Filter)));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // When the file must exist, only existing files can be chosen; otherwise any name is accepted.
  dialog.setFileMode(request.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The default suffix is added to a typed name that has none.
  dialog.setDefaultSuffix(Utf8ToQ(request.DefaultExt));
  // A cancelled dialog or an empty selection gives nothing; otherwise only the first chosen file
  // is returned.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QToUtf8(dialog.selectedFiles().first());
}

std::optional<std::string> QtDialogs::SaveFile(const TFileDialogSpec& request) {
  QFileDialog dialog(QApplication::activeWindow(), Utf8ToQ(request.Title), Utf8ToQ(request.InitialDir),
                     Utf8ToQ(QtFilterOf(request.Filter)));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // AnyFile lets a new file name be typed.
  dialog.setFileMode(QFileDialog::AnyFile);
  // The program asks its own replace question and applies its own naming rules.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Only the first selected file is returned.
  return QToUtf8(dialog.selectedFiles().first());
}

}  // namespace emu
