// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker on what is not a sound program or task file: a folder, a file it
// may not read, a huge file of random bytes, NUL bytes inside lines, an output
// that cannot be written, a name that is not UTF-8 and empty files. Every one
// ends with a status and one line, never a crash, a hang or a false success.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/program_files.h"
#include "platform/cp1251.h"
#include "tests/cli/checker_fixture.h"
#include "tests/support/permission_checks.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

namespace fs = std::filesystem;
using test::Lines;

// Stops at once on a blank, moves right over a: "a" halts after two steps.
const std::string kTuring = Lines({"^a", "a", "^N0 aR1 ", "cm0", "Note."});
// a becomes c: "ab" ends with "cb" when no rule applies any more.
const std::string kMarkov = Lines({"ab", "a --> c ", "  "});
const std::string kTask = Lines({"Task", "{a}", "a a", "<> <>"});

std::string Damaged(const std::string& name) { return Cp1251ToUtf8(Win("Файл ") + name + Win(" поврежден.")) + "\n"; }

class HostileInputTest : public test::CheckerFixture {
 protected:
  fs::path At(const std::string& name) const { return dir_.Path() / name; }
};

// A pipe with no writer would block a reader that opened it.
TEST_F(HostileInputTest, AFolderOrAPipeGivenAsAFileIsRefused) {
  for (const char* name : {"d.trn", "d.mar", "d.trt", "d.mrt"}) fs::create_directory(At(name));
  for (const char* name : {"f.trn", "f.mrt"}) ASSERT_EQ(mkfifo(At(name).c_str(), 0644), 0);
  dir_.Write("p.trn", kTuring);
  dir_.Write("p.mar", kMarkov);
  ExpectRefusals({
      {{"run", "d.trn"}, "d.trn", true},
      {{"report", "d.mar"}, "d.mar", true},
      {{"test", "d.trn", "d.trt"}, "d.trn", true},
      {{"task", "d.trt"}, "d.trt", true},
      {{"task", "d.mrt"}, "d.mrt", true},
      {{"test", "p.mar", "d.mrt"}, "d.mrt", true},
      {{"run", "f.trn"}, "f.trn", true},
      {{"task", "f.mrt"}, "f.mrt", true},
      {{"grade", "f.mrt", "p.mar"}, "f.mrt", true},
  });
}

// A file without read permission, for root too.
TEST_F(HostileInputTest, AFileThatMayNotBeReadIsRefused) {
  for (const auto& [name, bytes] : {std::pair{"p.trn", kTuring}, {"p.mar", kMarkov}, {"t.trt", kTask}}) {
    dir_.Write(name, bytes);
    fs::permissions(At(name), fs::perms::none);
  }
  test::ScopedPermissionChecks checks;
  if (!checks.Active()) GTEST_SKIP() << "running as root without the right to lay down its rights";
  std::ifstream probe(At("p.trn"));
  ASSERT_FALSE(probe.is_open()) << "the file should not be readable now";
  ExpectRefusals({
      {{"run", "p.trn"}, "p.trn: the file cannot be read\n"},
      {{"run", "p.mar"}, "p.mar: the file cannot be read\n"},
      {{"task", "t.trt"}, "t.trt: the file cannot be read\n"},
  });
}

// A file that is no program file at all is refused after its first MiB: the
// checker never holds the whole of it.
TEST_F(HostileInputTest, AHugeFileOfRandomBytesIsRefusedWithoutBeingReadWhole) {
  const fs::path big = At("big.trn");
  {
    std::ofstream out(big, std::ios::binary);
    std::mt19937 random(7);
    std::string chunk(kMaxFileBytes + 4096, ' ');
    for (char& c : chunk) c = static_cast<char>(random());
    out << chunk;
  }
  // The rest is a hole: 200 MB on paper, little on the disk.
  fs::resize_file(big, 200'000'000);
  for (const char* alias : {"big.mar", "big.trt", "big.mrt"}) fs::create_symlink(big, At(alias));

  const auto bytes = ReadFileBytes(big.string());
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->size(), kMaxFileBytes + 1) << "the reader stops one byte past the limit";
  ExpectRefusals({
      {{"run", "big.trn"}, Damaged("big.trn")},
      {{"report", "big.mar"}, Damaged("big.mar")},
      {{"task", "big.trt"}, "big.trt: the file is larger than 1 MiB, which no task file is\n"},
      {{"grade", "big.mrt", "x.mar"}, "big.mrt: the file is larger than 1 MiB, which no task file is\n"},
  });
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  EXPECT_LT(usage.ru_maxrss, 150 * 1024) << "the largest checker run kept " << usage.ru_maxrss << " KiB";
  fs::remove(big);
}

// A NUL byte is a character like any other: kept in notes and rules, and
// refused where the symbol checks refuse it.
TEST_F(HostileInputTest, NulBytesInsideLines) {
  const std::string nul(1, '\0');
  dir_.Write("note.trn", Lines({"^a", "a", "^N0 aR1 nul" + nul + "here", "cm0", "x" + nul + "y"}));
  dir_.Write("word.trn", Lines({"^a", "a" + nul, "^N0 aR1 ", "cm0"}));
  dir_.Write("rule.mar", Lines({"a" + nul + "b", "a" + nul + " --> c ", "  "}));
  dir_.Write("t.mrt", Lines({"Task" + nul, "", "a" + nul + "b cb", "ab ab"}));

  EXPECT_EQ(Check({"run", "note.trn"}), 0) << err_;
  EXPECT_EQ(out_, "word: a\nsteps: 2\nend: halted\n");
  EXPECT_EQ(Check({"report", "note.trn"}), 0) << err_;
  EXPECT_NE(out_.find("x" + nul + "y"), std::string::npos) << "the note is reported byte for byte";
  EXPECT_EQ(Check({"run", "rule.mar"}), 0) << err_;
  EXPECT_EQ(out_, "word: cb\nsteps: 1\nend: no-rule\n");
  EXPECT_EQ(Check({"task", "t.mrt"}), 0) << err_;
  EXPECT_EQ(out_, "task: Task" + nul + "\n3\ta" + nul + "b\tcb\n4\tab\tab\n");
  ExpectRefusals({{{"run", "word.trn"}, Damaged("word.trn")}});
}

TEST_F(HostileInputTest, AReportThatCannotBeWrittenIsAnErrorNotASuccess) {
  dir_.Write("p.trn", kTuring);
  dir_.Write("p.mar", kMarkov);
  ExpectRefusals({
      {{"report", "p.trn", "-o", "/dev/full"}, "/dev/full: cannot write the report\n"},
      {{"report", "p.mar", "-o", "/dev/full"}, "/dev/full: cannot write the report\n"},
      {{"report", "p.trn", "-o", "missing/r.txt"}, "missing/r.txt: cannot write the report\n"},
  });
}

// Linux file names are bytes: a name that is not UTF-8 is read and run like
// any other, and the report's header (Windows-1251) shows "?" for what it
// cannot hold.
TEST_F(HostileInputTest, ANameThatIsNotUtf8) {
  const std::string name = "\xFF\xFEprog.trn";
  dir_.Write(name, kTuring);
  EXPECT_EQ(Check({"run", name}), 0) << err_;
  EXPECT_EQ(out_, "word: a\nsteps: 2\nend: halted\n");
  EXPECT_EQ(Check({"report", name}), 0) << err_;
  EXPECT_NE(out_.find("prog.trn"), std::string::npos);
  EXPECT_EQ(out_.find('\xFF'), std::string::npos) << "no stray byte of the name in the report";
  ExpectRefusals({{{"run", "\xFF.mar"}, "\xFF.mar", true}});
}

TEST_F(HostileInputTest, AnEmptyFileOfEachKindIsRefused) {
  for (const char* name : {"e.trn", "e.mar", "e.trt", "e.mrt"}) dir_.Write(name, "");
  dir_.Write("p.mar", kMarkov);
  ExpectRefusals({
      {{"run", "e.trn"}, Damaged("e.trn")},
      {{"run", "e.mar"}, Damaged("e.mar")},
      {{"task", "e.trt"}, "e.trt: line 1: the task text (line 1) is missing\n"},
      {{"task", "e.mrt"}, "e.mrt: line 1: the task text (line 1) is missing\n"},
      {{"test", "p.mar", "e.mrt"}, "e.mrt: line 1: the task text (line 1) is missing\n"},
  });
}

}  // namespace
}  // namespace emu
