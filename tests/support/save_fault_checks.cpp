// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared checks of saves that fail.
#include "support/save_fault_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "support/file_size_limit.h"
#include "support/permission_checks.h"

namespace emu::test {

namespace {

namespace fs = std::filesystem;

// Sorted names let one comparison with a one-entry vector prove that nothing else, such as a
// temporary file, is left in the folder.
std::vector<std::string> Files(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

// Each of the four scenes opens a changed program from a file holding Old, makes the save fail,
// then expects one error naming the path, the program still modified and the old file unchanged.
void ExpectFailedSavesKeepTheOldFile(const TSaveUnderFaults& command) {
  const fs::path root = command.Dir.Path();
  const std::string file = "prog" + command.Extension;
  // One failed save: the message naming path, the program still unsaved.
  const auto expectRefused = [&](const fs::path& path) {
    // ASSERT here leaves only the lambda, not the scene that called it.
    ASSERT_EQ(command.Dialogs.Messages.size(), 1u);
    EXPECT_EQ(command.Dialogs.Messages[0].Text, command.WriteFailedPrefix + path.string() + ".");
    EXPECT_EQ(command.Dialogs.Messages[0].Kind, TMsgKind::Error);
    EXPECT_TRUE(command.Modified());
  };

  {
    SCOPED_TRACE("the file-size limit is reached part-way");
    fs::create_directory(root / "limit");
    command.Dir.Write("limit/" + file, command.Old);
    command.OpenChanged("limit/" + file);
    command.Dialogs.Reset();
    {
      // The 16-byte limit lives only around Save, so the reads that check the result afterwards
      // are not cut short.
      ScopedFileSizeLimit limit(16);
      command.Save();
    }
    expectRefused(root / "limit" / file);
    EXPECT_EQ(command.Dir.Read("limit/" + file), command.Old);
    EXPECT_EQ(Files(root / "limit"), std::vector<std::string>{file}) << "no temporary file is left behind";
  }
  {
    SCOPED_TRACE("the folder has been removed since the program was read from it");
    fs::create_directory(root / "gone");
    command.Dir.Write("gone/" + file, command.Old);
    command.OpenChanged("gone/" + file);
    // Renaming the folder takes away the path the program came from while its old file survives
    // under "moved".
    fs::rename(root / "gone", root / "moved");
    command.Dialogs.Reset();
    command.Save();
    expectRefused(root / "gone" / file);
    EXPECT_FALSE(fs::exists(root / "gone")) << "the folder is not made again";
    EXPECT_EQ(command.Dir.Read("moved/" + file), command.Old);
  }
  {
    SCOPED_TRACE("the name is taken by a folder");
    command.Dir.Write(file, command.Old);
    command.OpenChanged(file);
    const fs::path taken = root / ("taken" + command.Extension);
    fs::create_directory(taken);
    command.Dir.Write("taken" + command.Extension + "/inside", "kept");
    command.Dialogs.Reset();
    // Save As to a path that is a folder; the queued Yes answers the replace question, so the
    // write itself must fail.
    command.Dialogs.Files.push_back(taken.string());
    command.Dialogs.Answers.push_back(TAnswer::Yes);  // replace the "file" that exists
    command.SaveAs();
    ASSERT_EQ(command.Dialogs.Messages.size(), 2u) << "the replace question, then the failure";
    EXPECT_EQ(command.Dialogs.Messages[1].Text, command.WriteFailedPrefix + taken.string() + ".");
    EXPECT_TRUE(command.Modified());
    EXPECT_TRUE(fs::is_directory(taken));
    EXPECT_EQ(command.Dir.Read("taken" + command.Extension + "/inside"), "kept");
    EXPECT_EQ(command.Dir.Read(file), command.Old);
  }
  {
    SCOPED_TRACE("the folder is read-only");
    fs::create_directory(root / "ro");
    command.Dir.Write("ro/" + file, command.Old);
    command.OpenChanged("ro/" + file);
    // The owner can list and enter the folder but not write in it.
    fs::permissions(root / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    command.Dialogs.Reset();
    {
      ScopedPermissionChecks checks;
      if (!checks.Active()) {
        // Write rights come back before skipping, so the working folder can still be removed.
        fs::permissions(root / "ro", fs::perms::owner_all);
        GTEST_SKIP() << "running as root without the right to lay down its rights";
      }
      // The permission checks hold only around Save; outside them the test as root could write
      // anyway.
      command.Save();
    }
    // Write rights return before the folder is read and listed and later removed.
    fs::permissions(root / "ro", fs::perms::owner_all);
    expectRefused(root / "ro" / file);
    EXPECT_EQ(command.Dir.Read("ro/" + file), command.Old);
    EXPECT_EQ(Files(root / "ro"), std::vector<std::string>{file});
  }
}

}  // namespace emu::test
