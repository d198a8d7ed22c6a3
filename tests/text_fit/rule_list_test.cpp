// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Markov window's rule list and word display at both screen sizes with the
// metrics the screen uses: every rule text keeps inside its column, its row and
// the frame in a readable type and shows whole; every letter of the word keeps
// inside its cell.
#include <QFontInfo>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "desktop/shared/ui_memo.h"
#include "desktop/qt/picture_box.h"
#include "support/markov_window_fixture.h"
#include "support/measured_canvas.h"

namespace emu {
namespace {

using test::MeasuredCanvas;
using test::MeasuredWidth;
using test::W;

const QSize kScreens[] = {{1024, 768}, {1280, 1024}};

std::string Times(const char* utf8, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += utf8;
  return W(out);
}

std::string NoSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

int PixelSize(const TFontSpec& font) { return QFontInfo(MakeQFont(font)).pixelSize(); }
int LineHeight(const TFontSpec& font) { return QFontMetrics(MakeQFont(font)).height(); }

struct TRuleCase {
  const char* name;
  std::string left, right, comment;
};

class RuleListFitTest : public test::MarkovWindowFixture {
 protected:
  // Draws the whole list on a measuring canvas.
  MeasuredCanvas DrawList() {
    MeasuredCanvas canvas;
    Form().rulesPicture_->SetRecorder(&canvas);
    Form().RedrawAll();
    Form().rulesPicture_->SetRecorder(nullptr);
    return canvas;
  }
};

// Wide letters in every column, the longest comments, and a part of capitals
// under the comment column.
TEST_F(RuleListFitTest, EveryRuleTextKeepsInsideItsColumnAndRowOnBothScreens) {
  const std::vector<TRuleCase> cases = {
      {"W", std::string(15, 'W'), Times("Ж", 15), W("Заменяет первую букву a на букву b слова")},
      {"Ш", Times("Ш", 15), "ABCDEFGHIJKLMNO", Times("Ш", 40)},
      {"capitals", "ABCDEFGHIJKLMNO", std::string(15, 'W'), std::string(21, 'W')},
      {"short", "a", "b", W("x")},
  };
  for (const QSize& screen : kScreens)
    for (bool comments : {true, false})
      for (bool notes : {false, true}) {
        SCOPED_TRACE(testing::Message() << screen.width() << (comments ? " comments" : "") << (notes ? " notes" : ""));
        OpenWindowAt(screen.width(), screen.height());
        for (size_t i = 0; i < cases.size(); ++i)
          SetRule(static_cast<int>(i) + 1, cases[i].left, cases[i].right, i == 1, comments ? cases[i].comment : "");
        SetMemoLines(*Form().notesMemo_, notes ? std::vector<std::string>{"n"} : std::vector<std::string>{});
        const MeasuredCanvas canvas = DrawList();
        const int w = Form().rulesPicture_->Pixmap().width();
        std::vector<int> rules, rows{0};
        for (const TDrawOp& op : canvas.OfKind(TDrawKind::Line)) {
          // The column and row rules start at the picture's edge, the frame one pixel in.
          if (op.X1 == op.X2 && op.Y1 == 0) rules.push_back(op.X1);
          if (op.Y1 == op.Y2 && op.X1 == 0) rows.push_back(op.Y1);
        }
        std::sort(rows.begin(), rows.end());
        ASSERT_EQ(rules.size(), comments ? 4u : 3u);
        // What each cell (row, column) shows, its lines joined.
        std::map<std::pair<int, int>, std::string> shown;
        for (const TDrawOp& op : canvas.OfKind(TDrawKind::Text)) {
          int right = w - 3, column = static_cast<int>(rules.size());
          for (size_t c = 0; c < rules.size(); ++c)
            if (rules[c] > op.X1 && rules[c] - 1 < right) {
              right = rules[c] - 1;
              column = static_cast<int>(c);
            }
          const int row = static_cast<int>(std::upper_bound(rows.begin(), rows.end(), op.Y1) - rows.begin()) - 1;
          ASSERT_LT(row + 1, static_cast<int>(rows.size()));
          EXPECT_LE(op.X1 + MeasuredWidth(op.Font, op.Text), right)
              << op.Text << " at " << op.X1 << " in type " << op.Font.Size;
          EXPECT_LE(op.Y1 + LineHeight(op.Font), rows[row + 1]) << op.Text << " leaves its row";
          EXPECT_GE(PixelSize(op.Font), 9) << op.Text;
          shown[{row, column}] += NoSpaces(op.Text);
        }
        for (size_t i = 0; i < cases.size(); ++i) {
          const int row = static_cast<int>(i);
          EXPECT_EQ(shown[std::pair(row, 1)], cases[i].left);
          EXPECT_EQ(shown[std::pair(row, 3)], cases[i].right);
          // A comment wraps at a space, which then starts no line.
          if (comments) {
            EXPECT_EQ(shown[std::pair(row, 4)], NoSpaces(cases[i].comment)) << "shown whole";
          }
        }
      }
}

class WordDisplayFitTest : public test::MarkovWindowFixture {};

// Each letter is drawn after its cell and before the next one, which would
// cover what reaches past it.
TEST_F(WordDisplayFitTest, EveryLetterKeepsInsideItsCellOnBothScreens) {
  const std::string wide = Times("Ж", 3) + Times("Ш", 3) + "WWW";
  for (const QSize& screen : kScreens)
    for (const std::string& word : {wide, Times("Ж", 30) + std::string(30, 'W'), std::string("abc")}) {
      SCOPED_TRACE(testing::Message() << screen.width() << " " << word.size());
      OpenWindowAt(screen.width(), screen.height());
      MeasuredCanvas canvas;
      Form().wordPicture_->SetRecorder(&canvas);
      SetWord(word);
      Form().wordPicture_->SetRecorder(nullptr);
      const std::vector<TDrawOp>& ops = canvas.Ops;
      size_t letters = 0;
      for (size_t i = 1; i < ops.size(); ++i) {
        if (ops[i].Kind != TDrawKind::Text) continue;
        ASSERT_EQ(ops[i - 1].Kind, TDrawKind::Rectangle);
        const TDrawOp& cell = ops[i - 1];
        EXPECT_EQ(ops[i].Text, word.substr(letters, 1));
        EXPECT_GE(ops[i].X1, cell.X1);
        EXPECT_LE(ops[i].X1 + MeasuredWidth(ops[i].Font, ops[i].Text), cell.X2) << ops[i].Text << " " << letters;
        EXPECT_GE(PixelSize(ops[i].Font), 9);
        ++letters;
      }
      EXPECT_EQ(letters, word.size());
    }
}

}  // namespace
}  // namespace emu
