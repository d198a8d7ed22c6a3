// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared checks of the text report command.
#include "support/report_command_checks.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include "desktop/shared/overwrite_dialog.h"
#include "desktop/qt/qt_text.h"

namespace emu::test {

void ExpectOverwriteChoicesHonoured(const TReportCommand& command, const std::string& report) {
  struct Row {
    const char* what;
    // A null member pointer clicks nothing, so the window is left to close as if by its close box.
    QPushButton* OverwriteDialog::*button;  // none: the window's close box
    std::string expected;
  };
  const std::string old = "old\r\n";
  const Row rows[] = {
      {"replace", &OverwriteDialog::replaceButton_, report},
      {"append", &OverwriteDialog::appendButton_, old + report},
      {"cancel", &OverwriteDialog::cancelButton_, old},
      {"close box", nullptr, old},
  };
  // The full path is queued as the file dialog's answer, and the overwrite window's label must
  // name it exactly.
  const std::string path = (command.Dir.Path() / "r.txt").string();
  // Counts are taken before the loop, so earlier shows and messages of the same test do not
  // disturb the totals checked after it.
  const int shownBefore = command.Modal.ShownCount();
  const std::size_t messagesBefore = command.Dialogs.Messages.size();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row starts again from the same old file, so every choice meets an existing "old\r\n".
    command.Dir.Write("r.txt", old);
    QString label;
    // The hook runs when a modal form is shown; it takes that form to be the overwrite window,
    // notes its label, then presses the row's button.
    command.Modal.SetHook([&](QDialog& form) {
      auto& confirm = static_cast<OverwriteDialog&>(form);
      label = confirm.messageLabel_->text();
      if (row.button != nullptr) (confirm.*row.button)->click();
    });
    command.Dialogs.Files.push_back(path);
    command.Run();
    EXPECT_EQ(QToUtf8(label), "Файл " + path + " уже существует.");
    EXPECT_EQ(command.Dir.Read("r.txt"), row.expected);
  }
  // Clears the hook so later modal forms in the test are not cast to the overwrite window.
  command.Modal.SetHook({});
  // One overwrite window per row, four rows, and no message box for any of them.
  EXPECT_EQ(command.Modal.ShownCount() - shownBefore, 4);
  EXPECT_EQ(command.Dialogs.Messages.size(), messagesBefore);
}

void ExpectNamesWithoutTxtRefused(const TReportCommand& command) {
  const int shownBefore = command.Modal.ShownCount();
  // "r.TXT" differs only in case, "r.txt.txt" has a ".txt" that does not end it, and "r." has an
  // empty extension.
  for (const char* name : {"r.doc", "r.TXT", "r.txt.txt", "r."}) {
    SCOPED_TRACE(name);
    command.Dialogs.Reset();
    command.Dialogs.Files.push_back((command.Dir.Path() / name).string());
    command.Run();
    ASSERT_EQ(command.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(command.Dialogs.Messages[0].Text, "Неверное имя файла.");
    EXPECT_EQ(command.Dialogs.Messages[0].Kind, TMsgKind::Error);
    EXPECT_FALSE(command.Dir.Exists(name));
  }
  // A refused name never reaches the overwrite window.
  EXPECT_EQ(command.Modal.ShownCount(), shownBefore);
}

void ExpectBareNameGetsTxt(const TReportCommand& command, const std::string& report) {
  command.Dialogs.Reset();
  command.Dialogs.Files.push_back((command.Dir.Path() / "report").string());
  command.Run();
  EXPECT_TRUE(command.Dialogs.Messages.empty());
  EXPECT_EQ(command.Dir.Read("report.txt"), report);
  EXPECT_FALSE(command.Dir.Exists("report"));
}

void ExpectUnwritableReportSaid(const TReportCommand& command, const std::string& writeFailedPrefix) {
  // The "missing" folder is never made, so the write must fail.
  const std::string path = (command.Dir.Path() / "missing" / "r.txt").string();
  command.Dialogs.Reset();
  command.Dialogs.Files.push_back(path);
  command.Run();
  ASSERT_EQ(command.Dialogs.Messages.size(), 1u);
  // The message is the prefix, the full path and a closing full stop.
  EXPECT_EQ(command.Dialogs.Messages[0].Text, writeFailedPrefix + path + ".");
  EXPECT_EQ(command.Dialogs.Messages[0].Kind, TMsgKind::Error);
}

}  // namespace emu::test
