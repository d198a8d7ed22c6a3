// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform layer: codec, rounding, recording canvas, scripted dialogs, keys.
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "platform/cp1251.h"
#include "platform/geometry.h"
#include "platform/keys.h"
#include "desktop/qt/picture_box.h"
#include "desktop/qt/qt_keys.h"
#include "desktop/qt/qt_translations.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_dialogs.h"

namespace emu {
namespace {

// Each of the 256 bytes is decoded to UTF-8 and encoded back on its own, so any byte the reverse
// table cannot reach fails here under that byte's number.
TEST(Cp1251, EveryByteRoundTripsThroughUtf8) {
  for (int b = 0; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    std::string utf8 = Cp1251ToUtf8(one);
    EXPECT_TRUE(IsValidUtf8(utf8)) << b;
    EXPECT_EQ(Utf8ToCp1251(utf8), one) << "byte " << b;
  }
}

// Each row is checked in both directions. The Cyrillic capitals and lowercase at the two ends of
// the upper half and the two Ё letters test the tables' edges rather than only their middle.
TEST(Cp1251, KnownCodePoints) {
  struct Row {
    unsigned char byte;
    char32_t code;
  };
  const Row rows[] = {
      {0x41, U'A'},      {0xC0, U'А'},      {0xFF, U'я'},      {0xA8, U'Ё'},     {0xB8, U'ё'},
      {0xA6, U'\u00A6'}, {0x88, U'\u20AC'}, {0xB9, U'\u2116'}, {0x98, U'\u0098'}, {0xA0, U'\u00A0'},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(Cp1251ToUnicode(r.byte), r.code) << int(r.byte);
    EXPECT_EQ(static_cast<unsigned char>(Cp1251FromUnicode(r.code)), r.byte) << int(r.byte);
  }
  // The upper half is a permutation: no two bytes share a code point.
  for (int a = 0x80; a < 256; ++a)
    for (int b = a + 1; b < 256; ++b) EXPECT_NE(Cp1251ToUnicode(a), Cp1251ToUnicode(b));
}

// Anything outside Windows-1251 becomes one '?' per character, not per byte. The three-byte
// sequence gives a single "?", and the bad byte between a and b is replaced alone, so decoding
// picks up again at the next byte.
TEST(Cp1251, MissingCharactersAndBadUtf8BecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1251("\xE4\xB8\xAD"), "?");          // a CJK character
  EXPECT_EQ(Utf8ToCp1251("a\xFF" "b"), "a?b");             // not UTF-8 at all
  EXPECT_EQ(Utf8ToCp1251("\xC3\xA9"), "?");              // é is not in Windows-1251
  EXPECT_EQ(Utf8ToCp1251("Машины"), "\xCC\xE0\xF8\xE8\xED\xFB");
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));  // overlong
  EXPECT_TRUE(IsValidUtf8("Тьюринг"));
}

// Typed text keeps every character it cannot encode, so a check's message and
// the text given back name what was typed, never "?".
TEST(Cp1251, TypedTextKeepsWhatTheEncodingLacks) {
  struct Row {
    std::string typed, bytes;
    std::vector<std::string> foreign;
  };
  // F is the single byte that marks each character the encoding lacks. In the rows, a typed '?'
  // stays a plain '?' and never counts as foreign, while a byte that is not UTF-8 is listed as the
  // four-character escape text.
  const std::string F(1, kForeignSymbol);
  const std::vector<Row> rows = {
      {"a?б", "a?\xE1", {}},
      {"a中b→", "a" + F + "b" + F, {"中", "→"}},
      {"1\xFF" "2", "1" + F + "2", {"\\xFF"}},
      {"\x01é", F + F, {"\x01", "é"}},
      {"a\xC2\x98", "a" + F, {"\xC2\x98"}},  // U+0098 only stands for the unassigned byte
      {"", "", {}},
  };
  for (const Row& row : rows) {
    const TTypedText typed = ReadTypedText(row.typed);
    EXPECT_EQ(typed.Bytes, row.bytes) << row.typed;
    EXPECT_EQ(typed.Foreign, row.foreign) << row.typed;
  }
  const TTypedText typed = ReadTypedText("a 中 → б");
  std::string squeezed = typed.Bytes;
  std::erase(squeezed, ' ');
  EXPECT_EQ(TypedTextToUtf8(squeezed, typed), "a中→б");
  EXPECT_EQ(TypedTextToUtf8(Win("символа '") + kForeignSymbol + "'", typed), "символа '中'");
}

// The standard dialogs speak Russian once Qt's translations are in.
TEST(QtTranslations, StandardButtonsAndFileDialogsSpeakRussian) {
  // This assertion needs the process to have no translations yet, so the test depends on nothing
  // earlier in the run having installed them.
  ASSERT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
  ASSERT_TRUE(InstallQtTranslations(*QCoreApplication::instance()));
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Отмена"));
  EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("Look in:"));
}

// Round goes half to even, so 0.5 → 0, 2.5 → 2, -2.5 → -2 and 1330.5 → 1330, while anything off
// the half goes to the nearest integer. Div truncates toward zero: -7/2 gives -3, not -4.
TEST(Geometry, RoundsHalvesToEvenAndDivTruncates) {
  struct Row {
    double in;
    int out;
  };
  const Row rows[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4999, 2}, {2.5001, 3},
                      {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {-2.6, -3}, {1330.5, 1330}, {1331.2, 1331}};
  for (const auto& r : rows) EXPECT_EQ(Round(r.in), r.out) << r.in;
  EXPECT_EQ(Div(7, 2), 3);
  EXPECT_EQ(Div(-7, 2), -3);
  EXPECT_EQ(Div(1024, 53), 19);
}

TEST(RecordingCanvas, RecordsLinesWithPenState) {
  // The line record's X1 of 3 is where the previous LineTo ended, not the MoveTo point. The text
  // is drawn from its Windows-1251 bytes but is found by TextsEqual with the UTF-8 string.
  RecordingCanvas c(100, 50);
  c.SetPenWidth(3);
  c.SetPenColor(kGreen);
  c.MoveTo(1, 2);
  c.LineTo(3, 4);
  c.LineTo(5, 6);
  c.TextOut(7, 8, Win("Лента"));
  auto lines = c.OfKind(TDrawKind::Line);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].X1, 3);
  EXPECT_EQ(lines[1].Y2, 6);
  EXPECT_EQ(lines[1].PenWidth, 3);
  EXPECT_EQ(lines[1].Pen, kGreen);
  EXPECT_EQ(c.TextsEqual("Лента").size(), 1u);
}

// One queued Yes is used up by the first message. After that each call answers as if the dialog
// were closed: Cancel when offered, else No, else Ok. Every call is still recorded, four in all,
// and OpenFile gives no file.
TEST(ScriptedDialogs, AnswersFromQueueThenAsIfClosed) {
  ScriptedDialogs d;
  d.Answers.push_back(TAnswer::Yes);
  EXPECT_EQ(d.Message("q", TMsgKind::Warning, TButtons::YesNoCancel), TAnswer::Yes);
  EXPECT_EQ(d.Message("q", TMsgKind::Warning, TButtons::YesNoCancel), TAnswer::Cancel);
  EXPECT_EQ(d.Message("q", TMsgKind::Confirmation, TButtons::YesNo), TAnswer::No);
  EXPECT_EQ(d.Message("m", TMsgKind::Error, TButtons::Ok), TAnswer::Ok);
  EXPECT_EQ(d.Messages.size(), 4u);
  EXPECT_FALSE(d.OpenFile({}).has_value());
}

TEST(Keys, QtKeysBecomeVirtualKeysAndTypedCharacters) {
  struct Row {
    int qtKey;
    Qt::KeyboardModifiers mods;
    QString text;
    int vk;
    int typed;
  };
  // Function keys carry no text, so their typed character is -1. With Ctrl, the virtual key is the
  // capital letter while the typed character is the control code. For the Cyrillic layout row, the
  // virtual key stays the physical 'A' and the typed value is the one-byte code 0xF4, not the
  // Unicode value.
  const Row rows[] = {
      {Qt::Key_F1, Qt::NoModifier, "", VK_F1, -1},
      {Qt::Key_F9, Qt::NoModifier, "", VK_F9, -1},
      {Qt::Key_Escape, Qt::NoModifier, "\x1b", VK_ESCAPE, 27},
      {Qt::Key_Backspace, Qt::NoModifier, "\b", VK_BACK, 8},
      {Qt::Key_O, Qt::ControlModifier, "\x0f", 'O', CHAR_CTRL_O},
      {Qt::Key_S, Qt::ControlModifier, "\x13", 'S', CHAR_CTRL_S},
      {Qt::Key_Y, Qt::ControlModifier, "\x19", 'Y', CHAR_CTRL_Y},
      {Qt::Key_X, Qt::NoModifier, "x", 'X', 'x'},
      {Qt::Key_A, Qt::NoModifier, QString::fromUtf8("ф"), 'A', 0xF4},
  };
  for (const auto& r : rows) {
    QKeyEvent e(QEvent::KeyPress, r.qtKey, r.mods, r.text);
    EXPECT_EQ(VirtualKeyOf(e), r.vk) << r.qtKey;
    EXPECT_EQ(TypedCharOf(e), r.typed) << r.qtKey;
  }
}

}  // namespace
}  // namespace emu

namespace emu {
namespace {

// A picture's canvas keeps its pen, brush and font from one drawing to the
// next, so a table drawn row by row keeps the font its caller set up.
TEST(PictureBox, KeepsPenBrushAndFontBetweenDrawings) {
  PictureBox box;
  box.SetPictureSize(20, 10);
  TFontSpec font;
  font.Size = 17;
  font.Bold = true;
  box.Draw([&](Canvas& canvas) {
    canvas.SetFont(font);
    canvas.SetPenWidth(3);
    canvas.SetPenColor(kGreen);
    canvas.SetBrushColor(kYellow);
  });
  // No pen or colour is set in this second call, so the pixel at (2,2) is green only if the
  // width-3 green pen from the first call is still in force.
  box.Draw([&](Canvas& canvas) {
    EXPECT_EQ(canvas.Font(), font);
    canvas.LineTo(5, 5);
  });
  EXPECT_EQ(box.Pixmap().toImage().pixelColor(2, 2), QColor(0, 128, 0));
}

}  // namespace
}  // namespace emu
