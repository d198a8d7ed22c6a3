// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Turing window's program view at both screen sizes with the metrics the
// screen uses: every state comment, short or long, and every entry with its
// state number fits its cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/geometry.h"
#include "desktop/qt/picture_box.h"
#include "support/measured_canvas.h"
#include "support/turing_window_fixture.h"

namespace emu {
namespace {

using test::W;

class ProgramViewFitTest : public test::TuringWindowFixture {};

TEST_F(ProgramViewFitTest, EveryCommentFitsItsCellOnBothScreens) {
  // The widest letters: the longest one-line comment, and the two lines of
  // the longest comment (28 and 12 letters).
  const std::string shortest = W(std::string(19, 'W'));
  std::string wide;
  for (int i = 0; i < 19; ++i) wide += "Ш";
  std::string longest;
  for (int i = 0; i < 40; ++i) longest += "Ж";
  for (const QSize& screen : {QSize(1024, 768), QSize(1280, 1024)}) {
    for (const std::string& alphabet : {std::string("^a"), std::string("^abcdefgh")}) {
      SCOPED_TRACE(testing::Message() << screen.width() << " " << alphabet);
      OpenWindowAt(screen.width(), screen.height());
      TTuringProgram& program = Machine().Program;
      program.Alphabet = alphabet;
      program.SymbolCount = static_cast<int>(alphabet.size());
      program.StateComments[1] = shortest;
      program.StateComments[2] = W(wide);
      program.StateComments[3] = W(longest);
      test::MeasuredCanvas canvas;
      Form().programPicture_->SetRecorder(&canvas);
      Form().RedrawAll();
      Form().programPicture_->SetRecorder(nullptr);
      int comments = 0;
      for (const TDrawOp& op : canvas.OfKind(TDrawKind::Text)) {
        comments += op.Text == shortest || op.Text == W(wide) || op.Text.find(W("Ж")) == 0;
        EXPECT_LE(op.X1 + test::MeasuredWidth(op.Font, op.Text), op.X2)
            << op.Text << " at " << op.X1 << " in type " << op.Font.Size;
      }
      EXPECT_EQ(comments, 4) << "one line each, two for the longest";
    }
  }
}

// The widest entries of the narrowest columns: a two-digit state number after
// "aRq" in every cell of an eight-symbol table. The letters and the digits,
// drawn with lines after them, end inside the cell, in a readable type.
TEST_F(ProgramViewFitTest, EveryEntryWithItsStateNumberFitsItsCellOnBothScreens) {
  const std::string alphabet = "^abcdefgh";
  for (const QSize& screen : {QSize(1024, 768), QSize(1280, 1024)}) {
    SCOPED_TRACE(screen.width());
    OpenWindowAt(screen.width(), screen.height());
    TTuringProgram& program = Machine().Program;
    program.Alphabet = alphabet;
    program.SymbolCount = static_cast<int>(alphabet.size());
    for (int state = 1; state <= StateCount; ++state)
      for (int column = 1; column <= program.SymbolCount; ++column)
        program.Table[state][column] = TTuringCell{'W', column % 2 == 0 ? 'R' : 'N', static_cast<uint8_t>(state == 1 ? 50 : 48)};
    test::MeasuredCanvas canvas;
    Form().programPicture_->SetRecorder(&canvas);
    Form().RedrawAll();
    Form().programPicture_->SetRecorder(nullptr);
    int entries = 0;
    const TDrawOp* entry = nullptr;
    for (const TDrawOp& op : canvas.Ops) {
      if (op.Kind == TDrawKind::Text) {
        entry = op.Text.size() == 3 && op.Text[0] == 'W' && op.Text[2] == 'q' ? &op : nullptr;
        if (entry == nullptr) continue;
        ++entries;
        EXPECT_LE(op.X1 + test::MeasuredWidth(op.Font, op.Text), op.X2) << op.Text << " at " << op.X1;
        EXPECT_GE(op.Font.Size, ReadableTypeSize);
      } else if (op.Kind == TDrawKind::Line && entry != nullptr) {
        EXPECT_LE(std::max(op.X1, op.X2), entry->X2) << "a digit of the entry at " << entry->X1;
      } else {
        entry = nullptr;
      }
    }
    EXPECT_GT(entries, 8 * 10) << "every visible row's entries";
  }
}

}  // namespace
}  // namespace emu
