// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts' tables and the emulators' menus in the core.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analysis/texts.h"
#include "common/menus.h"
#include "common/texts.h"
#include "markov/texts.h"
#include "turing/texts.h"

namespace emu {
namespace {

enum class TShownBy { Desktop, Page };

// Every command of the menus as a front end shows them, in order, with the
// menu's title before its items: the desktop leaves out the page's own items.
std::vector<std::string> Flatten(std::span<const TMenu> menus, TShownBy by = TShownBy::Desktop) {
  std::vector<std::string> out;
  for (const TMenu& menu : menus) {
    out.push_back(std::string("[") + Utf8Text(menu.Title) + "]");
    if (menu.Command) out.push_back(std::string(CommandName(*menu.Command)));
    for (const TMenuItem& item : menu.Items)
      if (by == TShownBy::Page || !item.PageOnly) out.push_back(std::string(CommandName(item.Command)));
  }
  return out;
}

// The desktop's menus stay the window's; the page adds its link to the program
// in each File menu, before the last item.
TEST(Menus, EachEmulatorHasItsCommandsOnceInTheWindowsOrder) {
  const std::vector<std::string> turing = {
      "[Файл]", "new", "open", "save", "saveAs", "report", "exit",
      "[Редактирование]", "alphabet", "word", "program", "notes", "removeEmptyRows",
      "[Выполнение]", "run", "step", "stepBack", "stop", "restore", "diagram",
      "[Тестирование]", "chooseTask", "test", "back",
      "[Cправка]", "help", "[Язык: English]", "language"};
  const std::vector<std::string> markov = {
      "[Файл]", "new", "open", "save", "saveAs", "report", "exit",
      "[Редактирование]", "word", "program", "notes",
      "[Выполнение]", "run", "step", "stepBack", "stop", "sequence", "restore",
      "[Тестирование]", "chooseTask", "test", "back",
      "[Cправка]", "help", "[Язык: English]", "language"};
  EXPECT_EQ(Flatten(TuringMenus()), turing);
  EXPECT_EQ(Flatten(MarkovMenus()), markov);
  for (auto [menus, desktop] : {std::pair{TuringMenus(), turing}, std::pair{MarkovMenus(), markov}}) {
    std::vector<std::string> page = desktop;
    page.insert(page.begin() + 6, "share");
    EXPECT_EQ(Flatten(menus, TShownBy::Page), page);
  }
  for (auto menus : {TuringMenus(), MarkovMenus()})
    for (const TMenu& menu : menus)
      for (const TMenuItem& item : menu.Items) EXPECT_EQ(item.PageOnly, item.Command == TCommand::Share);
}

// The Markov window's captions differ from the Turing window's in look-alike
// letters only where its own designer typed them so.
TEST(Menus, CaptionsDifferOnlyWhereTheMarkovWindowsDo) {
  std::set<TCommand> differing;
  for (size_t m = 0; m < TuringMenus().size(); ++m) {
    EXPECT_EQ(TuringMenus()[m].Title, MarkovMenus()[m].Title);
    for (const TMenuItem& t : TuringMenus()[m].Items)
      for (const TMenuItem& k : MarkovMenus()[m].Items)
        if (t.Command == k.Command && t.Caption != k.Caption) differing.insert(t.Command);
  }
  EXPECT_EQ(differing, (std::set<TCommand>{TCommand::Open, TCommand::Exit, TCommand::Stop, TCommand::ChooseTask,
                                           TCommand::BackToProgram}));
  EXPECT_STREQ(Utf8Text(TCommonText::MarkovMenuOpen), "Прочитать - Сtrl+O");  // a Cyrillic "С"
  EXPECT_STREQ(Utf8Text(TCommonText::MenuOpen), "Прочитать - Ctrl+O");
}

// Only the diagram's item stands after a separator.
TEST(Menus, SeparatorBeforeTheDiagramOnly) {
  for (auto menus : {TuringMenus(), MarkovMenus()})
    for (const TMenu& menu : menus)
      for (const TMenuItem& item : menu.Items) EXPECT_EQ(item.AfterSeparator, item.Command == TCommand::Diagram);
}

// A text named twice would let the front ends drift apart again, and an empty
// one would show nothing where a message belongs.
TEST(Texts, EveryTableNamesEachTextOnce) {
  const struct {
    const char* table;
    std::span<const TNamedText> texts;
  } tables[] = {
      {"common", CommonTexts()},
      {"turing", TuringTexts()},
      {"markov", MarkovTexts()},
      {"analysis", AnalysisTexts()},
  };
  for (const auto& t : tables) {
    std::set<std::string> names, texts;
    for (const TNamedText& text : t.texts) {
      EXPECT_TRUE(names.insert(text.Name).second) << t.table << "." << text.Name;
      EXPECT_TRUE(texts.insert(text.Utf8).second) << t.table << "." << text.Name;
      EXPECT_STRNE(text.Utf8, "") << t.table << "." << text.Name;
      // Every text is shown in Windows-1251 by the core: each character must have a byte there.
      EXPECT_EQ(Cp1251ToUtf8(Win(text.Utf8)), text.Utf8) << t.table << "." << text.Name;
    }
  }
  EXPECT_STREQ(CommonTexts()[static_cast<size_t>(TCommonText::Cancel)].Name, "Cancel");
  EXPECT_STREQ(AnalysisTexts()[static_cast<size_t>(TAnalysisText::UnusedRule)].Name, "UnusedRule");
  EXPECT_EQ(Text(TCommonText::Accept), Win("Ввод"));
}

TEST(CommonTexts, FillNamePutsTheNameInOnce) {
  const struct {
    std::string text, name, expected;
  } cases[] = {
      {Utf8Text(TCommonText::FileDamaged), "/home/a.trn", "Файл /home/a.trn поврежден."},
      {Utf8Text(TCommonText::ReplaceFileQuestion), "x.mar", "Файл x.mar уже существует. Заменить?"},
      {"Файл %1 поврежден.", "%1", "Файл %1 поврежден."},  // a name holding "%1" is not filled again
      {Utf8Text(TCommonText::BadFileName), "x", "Неверное имя файла."},
  };
  for (const auto& c : cases) EXPECT_EQ(FillName(c.text, c.name), c.expected) << c.text;
}

}  // namespace
}  // namespace emu
