// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The checker's diagram command: DOT by default, SVG, PNG and PDF by --format
// or by the output's extension, and its refusals.
#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <filesystem>
#include <set>

#include "platform/cp1251.h"
#include "tests/cli/checker_fixture.h"
#include "tests/support/test_support.h"

namespace emu {
namespace {

using test::Lines;

// Adds Windows-1251 comments to the increment program so the diagram's tooltips show the
// conversion, plus a damaged program and a Markov program, both of which the diagram command
// refuses.
class DiagramCommandTest : public test::CheckerFixture {
 protected:
  void SetUp() override {
    dir_.Write("inc.trn", Lines({"^01", "1011", "^L2 0R1 1R1 " + Win("к концу числа"), "1N0 1N0 0L2 " + Win("перенос"),
                                 "cm0", "Binary plus one."}));
    dir_.Write("broken.trn", Lines({"^a", "a", "    ar1 ", "cm0"}));
    dir_.Write("add.mar", Lines({"1+1", "+->", "cm0"}));
  }
};

TEST_F(DiagramCommandTest, WritesDotOnStandardOutputByDefault) {
  ASSERT_EQ(Check({"diagram", "inc.trn"}), 0) << err_;
  EXPECT_EQ(err_, "");
  // rfind from position 0 looks only at the start, so this asserts that the DOT text begins with
  // the graph header.
  EXPECT_EQ(out_.rfind("digraph turing {", 0), 0u) << out_;
  for (const char* part :
       {"q1 [label=\"q1\", tooltip=\"к концу числа\"];",
        "stop2 [label=\"\", shape=doublecircle, width=0.15, height=0.15, fixedsize=true];", "{rank=same; q2; stop2}",
        "start -> q1;", "q1 -> q2 [label=\"^ → ^, L\\l\"];", "q2 -> stop2 [xlabel=\"^ → 1, N\\l0 → 1, N\\l\"];"})
    EXPECT_NE(out_.find(part), std::string::npos) << part << "\n" << out_;
  // State 1 has no entry that stops, so no stop1 node may appear.
  EXPECT_EQ(out_.find("stop1"), std::string::npos) << "q1 never stops";
}

TEST_F(DiagramCommandTest, TheFormatComesFromTheOptionElseFromTheExtension) {
  // The eight-byte PNG signature, with its length given so the string is taken whole.
  const std::string png("\x89PNG\r\n\x1a\n", 8);
  struct Row {
    std::vector<std::string> args;
    std::string file;  // "" for standard output
    std::string start;
  };
  // Without --format the extension decides, in any letter case, and an unrecognized one such as
  // .gv or .txt falls back to DOT. --format overrides the extension, and with no -o the bytes,
  // even PNG, go to standard output.
  const std::vector<Row> rows = {
      {{"-o", "d.svg"}, "d.svg", "<?xml"},
      {{"-o", "d.png"}, "d.png", png},
      {{"-o", "d.pdf"}, "d.pdf", "%PDF-"},
      {{"-o", "D.PNG"}, "D.PNG", png},
      {{"-o", "d.gv"}, "d.gv", "digraph"},
      {{"-o", "d.txt"}, "d.txt", "digraph"},
      {{"-o", "d.txt", "--format", "pdf"}, "d.txt", "%PDF-"},
      {{"-o", "d.svg", "--format", "dot"}, "d.svg", "digraph"},
      {{"--format", "png"}, "", png},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.args));
    std::vector<std::string> args = {"diagram", "inc.trn"};
    args.insert(args.end(), row.args.begin(), row.args.end());
    ASSERT_EQ(Check(args), 0) << err_;
    EXPECT_EQ(err_, "");
    // An empty file name means the bytes are taken from standard output.
    const std::string bytes = row.file.empty() ? out_ : dir_.Read(row.file);
    EXPECT_EQ(bytes.substr(0, row.start.size()), row.start);
    // When a file is written, nothing may also reach standard output.
    if (!row.file.empty()) {
      EXPECT_EQ(out_, "");
    }
  }
}

TEST_F(DiagramCommandTest, SvgIsWellFormedWithATitlePerNodeAndCyrillicComments) {
  ASSERT_EQ(Check({"diagram", "inc.trn", "--format", "svg"}), 0) << err_;
  // Parsing the whole SVG proves it is well-formed. title elements name the nodes, and xlink:title
  // attributes carry the tooltips.
  QXmlStreamReader xml(QByteArray::fromStdString(out_));
  std::set<std::string> titles, tooltips;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("title")) titles.insert(xml.readElementText().toStdString());
    const QString tooltip = xml.attributes().value("http://www.w3.org/1999/xlink", "title").toString();
    if (!tooltip.isEmpty()) tooltips.insert(tooltip.toStdString());
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // Exactly one title per node, so no node is drawn twice.
  for (const char* node : {"q1", "q2", "stop2"}) EXPECT_EQ(titles.count(node), 1u) << node;
  EXPECT_EQ(tooltips.count("к концу числа"), 1u);
  EXPECT_EQ(tooltips.count("перенос"), 1u);
}

// Comments and symbols that DOT, Graphviz's escapes or XML would take for their
// own come out as typed, a control character as its visible picture; every
// format is written and the SVG stays well-formed.
TEST_F(DiagramCommandTest, CommentsAndSymbolsShowAsTypedWhateverTheyHold) {
  // The comment mixes a NUL, control bytes, backslash sequences Graphviz would expand, a
  // spelled-out XML entity, a quote, angle brackets and DEL. Building it with + keeps the NUL,
  // which a single literal would cut off.
  const std::string comment = std::string("a") + '\0' + "b\x1f\\N\\G&lt;\"<x>\x7f";
  // The program's symbols are a quote, an ampersand, a less-than sign and a bar, each special to
  // DOT, its labels or XML; the empty second line is the word.
  dir_.Write("odd.trn", Lines({"^\"&<|", "", "^N0 \"L1 &N0 <R1 |N0 " + comment, "cm0"}));
  for (const char* format : {"dot", "svg", "png", "pdf"}) {
    SCOPED_TRACE(format);
    EXPECT_EQ(Check({"diagram", "odd.trn", "--format", format}), 0) << err_;
    // PNG and PDF are binary and may hold zero bytes, so only the text formats are checked for
    // NUL.
    if (std::string(format) == "dot" || std::string(format) == "svg") {
      EXPECT_EQ(out_.find('\0'), std::string::npos) << "no control byte in a text format";
    }
  }
  // Runs SVG once more to inspect it, because the loop's last run was PDF.
  ASSERT_EQ(Check({"diagram", "odd.trn", "--format", "svg"}), 0) << err_;
  QXmlStreamReader xml(QByteArray::fromStdString(out_));
  std::set<std::string> texts, tooltips;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QString tooltip = xml.attributes().value("http://www.w3.org/1999/xlink", "title").toString();
    if (!tooltip.isEmpty()) tooltips.insert(tooltip.toStdString());
    if (xml.name() == QLatin1String("text")) texts.insert(xml.readElementText().toStdString());
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  // Control bytes turn into their Unicode control pictures, while &lt;, \N, \G, the quote and the
  // angle brackets survive unchanged, so nothing was expanded or unescaped on the way.
  EXPECT_EQ(tooltips.count("a␀b␟\\N\\G&lt;\"<x>␡"), 1u) << testing::PrintToString(tooltips);
  // Each edge label is a text element holding the symbol itself, not an escape of it.
  for (const char* label : {"\" → \", L", "& → &, N", "< → <, R", "| → |, N"})
    EXPECT_EQ(texts.count(label), 1u) << label << " in " << testing::PrintToString(texts);
}

TEST_F(DiagramCommandTest, RefusesMarkovProgramsDamagedFilesAndUnknownFormats) {
  // The damaged-file message is taken from run, so diagram must refuse with exactly the same
  // words.
  ASSERT_EQ(Check({"run", "broken.trn"}), 2);
  const std::string damaged = err_;
  ExpectRefusals({
      {{"diagram", "add.mar"}, "add.mar: a Markov program has no states, so it has no state diagram\n"},
      {{"diagram", "broken.trn", "--format", "svg"}, damaged},
      {{"diagram", "missing.trn"}, "missing.trn", true},
  });
  // An unknown format is refused before anything is written, even though the extension names a
  // known one.
  EXPECT_EQ(Check({"diagram", "inc.trn", "--format", "jpeg", "-o", "d.svg"}), 2);
  EXPECT_NE(err_.find("jpeg"), std::string::npos) << err_;
  EXPECT_FALSE(dir_.Exists("d.svg"));
}

// The output is written whole or not at all, and never over the program it
// draws (by any name of it).
TEST_F(DiagramCommandTest, WritesTheOutputAtomicallyAndNeverOverItsProgram) {
  // The program must be refused as output under its own name, under a path starting with ./ and
  // through a symlink to it.
  const std::string program = dir_.Read("inc.trn");
  std::filesystem::create_symlink(dir_.Path() / "inc.trn", dir_.Path() / "link.dot");
  ExpectRefusals({
      {{"diagram", "inc.trn", "-o", "inc.trn"}, "inc.trn: the diagram would be written over its program\n"},
      {{"diagram", "inc.trn", "-o", "./inc.trn", "--format", "dot"}, "./inc.trn", true},
      {{"diagram", "inc.trn", "-o", "link.dot"}, "link.dot", true},
  });
  // After all three refusals, the program's bytes are unchanged.
  EXPECT_EQ(dir_.Read("inc.trn"), program);

  dir_.Write("old.dot", "old diagram");
  // Owner read-write and group read is not the default, so finding it afterwards shows the
  // replacement keeps the old file's permissions.
  std::filesystem::permissions(dir_.Path() / "old.dot", std::filesystem::perms::owner_read |
                                                            std::filesystem::perms::owner_write |
                                                            std::filesystem::perms::group_read);
  ASSERT_EQ(Check({"diagram", "inc.trn", "-o", "old.dot"}), 0) << err_;
  EXPECT_EQ(dir_.Read("old.dot").rfind("digraph", 0), 0u);
  EXPECT_EQ(std::filesystem::status(dir_.Path() / "old.dot").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write | std::filesystem::perms::group_read)
      << "a replaced file keeps its permissions";
  // A temporary file beside the target would start with a dot, the target's name and another dot,
  // and none may remain after a successful write.
  for (const auto& entry : std::filesystem::directory_iterator(dir_.Path()))
    EXPECT_NE(entry.path().filename().string().rfind(".old.dot.", 0), 0u) << "no temporary file is left";

  // A folder that does not exist: nothing is written, the status says so.
  EXPECT_EQ(Check({"diagram", "inc.trn", "-o", "none/d.dot"}), 2);
  // The message names the output path as it was given.
  EXPECT_NE(err_.find("none/d.dot: cannot write the diagram"), std::string::npos) << err_;
}

// Unreachable parts where a state stops: Graphviz's dot freed the label of the
// edge to a stop mark twice (found by fuzzing); every format draws it.
TEST_F(DiagramCommandTest, PartsApartWithStopMarksAreDrawnInEveryFormat) {
  dir_.Write("apart.trn", Lines({"^1a*", "1", "", "^R3 1LL ", "^N0 1L6 ", "aR3 *L^ ", "^N6 ", "cm0"}));
  for (const char* format : {"dot", "svg", "png", "pdf"}) {
    SCOPED_TRACE(format);
    EXPECT_EQ(Check({"diagram", "apart.trn", "--format", format}), 0) << err_;
    // Only status 0 and non-empty output are required, because the point is that every format
    // finishes without a crash.
    EXPECT_FALSE(out_.empty());
  }
}

}  // namespace
}  // namespace emu
