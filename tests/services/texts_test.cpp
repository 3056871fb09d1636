/*
 * Checks the language files against what the game shows: scenes, code, items, pets and tasks are
 * searched for text keys, and each key is looked up in the English table. The other languages are
 * then held to that table, so a key must be in English first. Other tests cover the parser, the
 * change of language at run time and the way task titles break into lines, which is measured on
 * the real layout.
 */
#include <numeric>

#include "house/items/catalogue.h"
#include "house/pets/pet_character.h"
#include "platform/assets/content.h"
#include "platform/scene/builder.h"
#include "platform/storage/files.h"
#include "platform/text/utf8.h"
#include "platform/ui/box.h"
#include "platform/ui/text.h"
#include "progress/tasks/task_currect.h"
#include "services/template_scriptable.h"
#include "services/text/text_manager.h"
#include "support/code_scan.h"
#include "support/test_run.h"

namespace nuvi {
namespace {

TextManager::Table English() {
    return TextManager::Parse(ReadFile(Content::Require("Languages/local_en.txt")).value());
}

TEST(LanguageFile, KeepsItsQuirks) {
    const std::string entry = "msgid \"A\"\r\nmsgstr \"a\"\n";
    // A blank line, or one with only a carriage return, closes an entry; without it the entry is
    // lost, as A is when B follows at once. A second blank line stores A again with an empty text,
    // and lines that follow the blank one without a keyword replace A's text. A space after the
    // closing quote leaves the quote in the text.
    const std::vector<std::pair<std::string, TextManager::Table>> cases{
        {entry + "\n", {{"A", "a"}}},
        {entry, {}},
        {entry + "\n\n", {{"A", ""}}},
        {entry + "\none\ntwo", {{"A", "one\ntwo"}}},
        {entry + "msgid \"B\"\nmsgstr \"b\" \n\n", {{"B", "b\""}}},
        {"# before any key\n\nmsgid \"\nmsgstr \"\n\n" + entry + "\r", {{"", ""}, {"A", "a"}}},
    };
    for (const auto& [file, table] : cases) EXPECT_EQ(TextManager::Parse(file), table) << file;
}

using Texts = RunTest;

TEST_F(Texts, ShownTextsFollowTheLanguageAndFallBackToEnglish) {
    WriteContent("Languages/local_en.txt", "msgid \"Hi\"\nmsgstr \"Hello\"\n\n");
    WriteContent("Languages/local_de.txt", "msgid \"Hi\"\nmsgstr \"Hallo\"\n\n");
    const Ref<Text> label = Make("{Text: Hi, tx_LOC: }")->Get<Text>();
    // One label is kept through all three: a file that isn't there gives English, and so does a
    // name with a path in it, even one that leads to the German file.
    for (const auto& [file, shown] :
         {std::pair{"local_de", "Hallo"}, {"local_xx", "Hello"}, {"../Languages/local_de", "Hello"}}) {
        TextManager::SetLanguage(file);
        EXPECT_EQ(label->text, shown) << file;
    }
}

TEST_F(Texts, EveryBoundTextHasAnEnglishEntry) {
    const TextManager::Table english = English();
    for (const std::filesystem::path file : Content::List("scenes", ".yaml")) {
        const auto scene = Builder::BuildScene(file.stem());
        for (const Ref<Object>& root : scene->roots) {
            for (const Ref<tx_LOC>& bound : root->GetAllInTree<tx_LOC>()) {
                // A binding with no key of its own uses the label's text as the key.
                const std::string key = bound->STRING.empty() ? bound->Get<Text>()->text : bound->STRING;
                EXPECT_TRUE(english.contains(key)) << "'" << key << "' at " << bound->Owner().Path() << " of " << file;
            }
        }
    }
}

TEST_F(Texts, EveryTextTheCodeNamesHasAnEnglishEntry) {
    const TextManager::Table english = English();
    const std::vector<NamedInCode> keys = FindInCode(std::regex(R"re(GetText\("([^"]+)")re"));
    for (const auto& [key, file] : keys) EXPECT_TRUE(english.contains(key)) << "'" << key << "' in " << file;
    // Keeps the test from passing on an empty search, should the pattern no longer match the code.
    EXPECT_GE(keys.size(), 2u);
}

// Arrange mode shows each item under its name, which is a text key.
TEST_F(Texts, EveryItemsNameHasAnEnglishEntry) {
    const TextManager::Table english = English();
    const std::vector<std::string> catalogues = Content::List("data/items", ".yaml");
    int names = 0;
    for (const std::filesystem::path file : catalogues) {
        const auto catalogue = LoadAsset<ChangeItemsScriptable>("items/" + file.stem().string());
        for (const ClassOfRoom& itemClass : catalogue->Classes) {
            for (const Item& item : itemClass.Items) {
                EXPECT_TRUE(english.contains(item.NameOfAsset)) << "'" << item.NameOfAsset << "' in " << file;
                ++names;
            }
        }
    }
    EXPECT_GT(names, 100);
}

// The pet shop shows a pet under its object's name, and a task's row its title: both are text keys.
TEST_F(Texts, EveryPetsNameAndTaskTitleHasAnEnglishEntry) {
    const TextManager::Table english = English();
    // Made asleep, so that only their fields are read.
    const auto asleep = [](Object& object) { object.SetActive(false); };
    int pets = 0;
    for (const Pet& pet : LoadAsset<PetScriptableCollection>("pets/catalogue")->Pets) {
        const std::string name = pet.Prefab.Make({}, asleep)->name;
        EXPECT_TRUE(english.contains(name)) << "the pet '" << name << "'";
        ++pets;
    }
    int titles = 0;
    for (const Template& set : LoadAsset<TemplateScriptable>("progress/tasks")->Prefabss) {
        for (const TaskCurrect::Task& task : set.Make({}, asleep)->Get<TaskCurrect>()->ListOfTasks) {
            const std::string title = TaskCurrect::TitleKey(task.OrderTranslate);
            EXPECT_TRUE(english.contains(title)) << "'" << title << "' of the task " << task.WhatCollect;
            ++titles;
        }
    }
    EXPECT_EQ(pets, 4);
    EXPECT_GT(titles, 10);
}

/// How many of the words of `text` each line of its layout holds. Words end at blanks and after hyphens, and each
/// character of one is a glyph.
std::vector<std::vector<size_t>> WordsByLine(const std::string& text, const TextLayout& layout) {
    // Starts with one empty word and opens another only when the last has letters, so several
    // blanks in a row count as one. A hyphen stays with the word before it: "a-b cd" gives 2, 1,
    // 2.
    std::vector<size_t> words{0};
    for (char32_t character : DecodeUtf8(text)) {
        if (character == U' ') {
            if (words.back() > 0) words.push_back(0);
            continue;
        }
        ++words.back();
        if (character == U'-') words.push_back(0);
    }
    // An empty text, or one that ends in a blank or a hyphen, leaves an empty word at the end.
    if (words.back() == 0) words.pop_back();
    std::vector<size_t> glyphsByLine;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A change of the pen's height from one glyph to the next marks a new line.
        if (i == 0 || layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) glyphsByLine.push_back(0);
        ++glyphsByLine.back();
    }
    std::vector<std::vector<size_t>> lines;
    size_t word = 0;
    for (size_t glyphs : glyphsByLine) {
        lines.emplace_back();
        // Words are handed out until a line's glyphs are used up: with lines of 3 and 2 glyphs,
        // the words 2, 1, 2 fall into {2, 1} and {2}.
        for (size_t taken = 0; taken < glyphs && word < words.size(); taken += words[word++]) {
            lines.back().push_back(words[word]);
        }
    }
    return lines;
}

// A title in two lines whose second holds one short word reads as two things; the lines come out even instead.
TEST_F(Texts, NoTaskTitleLeavesAShortWordAlone) {
    const auto asleep = [](Object& object) { object.SetActive(false); };
    // One row of the first set serves for all titles: only its text changes, and the box stays the
    // same.
    const Ref<Object> set = LoadAsset<TemplateScriptable>("progress/tasks")->Prefabss.front().Make({}, asleep);
    const Ref<Object> row = set->Get<TaskCurrect>()->Prefab.Make({}, asleep);
    Text& title = *row->Find("Title")->Get<Text>();
    const Vec2 box = row->Find("Title")->Get<Box>()->size;
    int titles = 0;
    for (const std::string& file : Content::List("Languages", ".txt")) {
        for (const auto& [key, text] : TextManager::Parse(ReadFile(Content::Require(file)).value())) {
            if (!key.starts_with("TASK ")) continue;
            title.text = text;
            const std::vector<std::vector<size_t>> lines = WordsByLine(text, title.LayOut(box));
            ++titles;
            EXPECT_LE(lines.size(), 2u) << "'" << text << "' in " << file;
            if (lines.size() < 2) continue;
            size_t longest = 0;
            for (const auto& line : lines)
                longest = std::max(longest, std::accumulate(line.begin(), line.end(), size_t{0}));
            for (const auto& line : lines) {
                // Letters are counted without blanks. With a longest line of 9, a lone word of 4
                // fails, as 8 is less than 9, and one of 5 passes.
                EXPECT_FALSE(line.size() == 1 && 2 * line.front() < longest)
                    << "'" << text << "' in " << file << " leaves a word of " << line.front() << " alone";
            }
        }
    }
    EXPECT_GE(titles, 60);
}

// A language that lacks a key shows the English key itself, which a child cannot read.
TEST_F(Texts, EveryLanguageHasEveryEnglishText) {
    const auto parse = [](const std::filesystem::path& file) { return TextManager::Parse(ReadFile(file).value()); };
    const TextManager::Table english = parse(Content::Require("Languages/local_en.txt"));
    const std::vector<std::string> files = Content::List("Languages", ".txt");
    EXPECT_GE(files.size(), 6u);
    for (const std::string& file : files) {
        const TextManager::Table table = parse(Content::Require(file));
        for (const auto& [key, text] : english) {
            const auto found = table.find(key);
            // A key with an empty text counts as missing; the English file is in the list too, so
            // its own empty texts fail as well.
            EXPECT_TRUE(found != table.end() && !found->second.empty()) << "'" << key << "' in " << file;
        }
    }
}

}  // namespace
}  // namespace nuvi
