#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "ContentLint/ContentLint.h"
#include "Scene/Label.h"
#include "Text/FontLocator.h"
#include "Text/Utf8.h"

// The text table holds one column per language; the game shows whichever the settings name, so a
// Polish cell left empty shows nothing, a placeholder missing from one language loses a name or a
// number there, and a text wider than its label runs out of its box (most labels do not shrink).
namespace
{
using Rows = std::vector<std::vector<std::string>>;

// The placeholders of a text, counted: the table's {0}..{9} and the printf-style ones.
std::multiset<std::string> Placeholders(const std::string& text)
{
    static const std::regex placeholder("\\{[0-9]\\}|%[sd]");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

size_t Column(const Rows& rows, const std::string& language)
{
    if (rows.empty())
        return 0;
    const auto& header = rows.front();
    return static_cast<size_t>(std::find(header.begin(), header.end(), language) - header.begin());
}

std::string Cell(const std::vector<std::string>& row, size_t column)
{
    return column < row.size() ? row[column] : std::string();
}

// Calls `visit(key, note, english, polish)` for every row of the table below its header.
template <typename Visit>
void ForEachText(const std::string& table, Visit visit)
{
    const Rows rows = ContentLint::TableRows(table);
    const size_t english = Column(rows, "ENG");
    const size_t polish = Column(rows, "POL");
    for (size_t index = 1; index < rows.size(); ++index)
    {
        const auto& row = rows[index];
        visit(Cell(row, 0), Cell(row, 1), Cell(row, english), Cell(row, polish));
    }
}

// A fault line per row whose key `selected` picks: a text in one language and not the other (when
// `complete` asks for both), or placeholders that differ between the two.
template <typename Selected>
std::vector<std::string> LanguageFaults(const std::string& table, Selected selected, bool complete)
{
    std::vector<std::string> faults;
    ForEachText(table, [&](const std::string& key, const std::string&, const std::string& eng, const std::string& pol) {
        if (key.empty() || !selected(key))
            return;
        if (complete && eng.empty() != pol.empty())
            faults.push_back(key + ": " + (eng.empty() ? "no English" : "no Polish"));
        else if (!eng.empty() && !pol.empty() && Placeholders(eng) != Placeholders(pol))
            faults.push_back(key + ": the placeholders differ between English and Polish");
    });
    return faults;
}

bool Everything(const std::string&)
{
    return true;
}

bool IsAchievementText(const std::string& key)
{
    return key.rfind("ACH_", 0) == 0 || key.rfind("ACHIEVEMENT_", 0) == 0;
}

// ---- Widths ------------------------------------------------------------------------------------

std::string ReadLayout(const std::string& file)
{
    const std::string here = __FILE__;
    std::ifstream in(here.substr(0, here.rfind("/Tests/")) + "/Content/Layouts/" + file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A number of a node's line in a layout: `field` is "size", "position" or "fontSize", `index` the
// coordinate (0 for x or width). The layouts keep one node per line.
float LayoutNumber(const std::string& file, const std::string& node, const std::string& field, int index = 0)
{
    const std::string layout = ReadLayout(file);
    const std::regex line("\"name\": \"" + node + "\"[^\\n]*\"" + field + "\": \\[?([0-9.]+)(?:, ([0-9.]+))?");
    std::smatch match;
    if (!std::regex_search(layout, match, line))
        return 0.0f;
    return std::stof(match[index + 1].str());
}

// A single-line label that does not shrink its text: the room it has and its font size.
struct SFixedLabel
{
    std::string where;
    float width;
    float fontSize;
    bool (*holds)(const std::string& key);
    // The font file its layout names; empty: the engine's default, the system's own font.
    std::string font;
};

// The font file a node's layout line names, or empty.
std::string LayoutFont(const std::string& file, const std::string& node)
{
    const std::string layout = ReadLayout(file);
    std::smatch match;
    if (std::regex_search(layout, match, std::regex("\"name\": \"" + node + "\"[^\\n]*\"font\": \"([^\"]+)\"")))
        return match[1];
    return std::string();
}

bool IsAchievementTitle(const std::string& key)
{
    return (key.rfind("ACH_", 0) == 0 && key.find("_DESC") == std::string::npos) || key == "ACHIEVEMENT_SECRET";
}

bool IsAchievementDescription(const std::string& key)
{
    return key.rfind("ACH_", 0) == 0 && key.find("_DESC") != std::string::npos;
}

bool IsPopupHeader(const std::string& key)
{
    return key == "ACHIEVEMENT_PROGRESS" || key == "ACHIEVEMENT_COMPLETION";
}

bool IsMainMenuButton(const std::string& key)
{
    return key.rfind("LABEL_MAIN_MENU_", 0) == 0;
}

// The labels measured, with their room taken from their layouts: a tile of the achievements list
// (its name and description start at their x and keep a margin of 20 from the tile's edge), the
// achievement popup (its header and progress are centred in the panel's fill, 20 from each side)
// and the main menu's text buttons (centred in the button's face, 20 from each side).
std::vector<SFixedLabel> FixedLabels()
{
    const std::string list = "Widgets/AchievementListWidget.csb";
    const std::string popup = "Widgets/AchievementProgressPopupNode.csb";
    const std::string button = "Widgets/TextButtonWidget.csb";
    const float tile = LayoutNumber(list, "DefaultAchievement", "size");
    const float fill = LayoutNumber(popup, "Fill", "size") - 40.0f;
    return {
        {"achievements list, name", tile - LayoutNumber(list, "Name", "position") - 20.0f,
         LayoutNumber(list, "Name", "fontSize"), IsAchievementTitle, LayoutFont(list, "Name")},
        {"achievements list, description", tile - LayoutNumber(list, "Description", "position") - 20.0f,
         LayoutNumber(list, "Description", "fontSize"), IsAchievementDescription, LayoutFont(list, "Description")},
        {"achievement popup, header", fill, LayoutNumber(popup, "Header", "fontSize"), IsPopupHeader,
         LayoutFont(popup, "Header")},
        {"achievement popup, progress", fill, LayoutNumber(popup, "Progress", "fontSize"), IsAchievementDescription,
         LayoutFont(popup, "Progress")},
        {"main menu button", LayoutNumber(button, "Background", "size") - 40.0f, LayoutNumber(button, "Text", "fontSize"),
         IsMainMenuButton, LayoutFont(button, "Text")},
    };
}

// The text as the widest it can be shown: each placeholder filled with a four-digit number.
std::string Filled(const std::string& text)
{
    return std::regex_replace(text, std::regex("\\{[0-9]\\}"), "8888");
}

// The game's text font, as the build writes it beside the tests (they run in the build folder);
// empty when it is not there.
std::string GameFont()
{
    const std::filesystem::path font = std::filesystem::current_path() / "Fonts" / "VTC Letterer Pro Regular.ttf";
    return std::filesystem::exists(font) ? font.string() : std::string();
}

// The letters of the table's texts that a font file cannot draw (it would show its empty box).
std::string MissingLetters(const std::string& table, const std::string& fontPath)
{
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return "no FreeType";
    std::string missing;
    if (FT_New_Face(library, fontPath.c_str(), 0, &face) != 0)
        missing = "no font at " + fontPath;
    else
    {
        const Rows rows = ContentLint::TableRows(table);
        std::set<char32_t> seen;
        for (const char* language : {"ENG", "POL"})
        {
            const size_t column = Column(rows, language);
            for (size_t index = 1; index < rows.size(); ++index)
                for (char32_t code : cocos2d::decodeUtf8(Cell(rows[index], column)))
                    if (code >= 0x20 && seen.insert(code).second && FT_Get_Char_Index(face, code) == 0)
                    {
                        char hex[16];
                        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned int>(code));
                        missing += std::string(" ") + hex + " (in " + Cell(rows[index], 0) + ")";
                    }
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return missing;
}

// How wide a text is set at a size in a layout's font: the game's text font is taken from the
// build; any other name, and no name, goes to the engine's own lookup, as in the game.
float Width(const std::string& text, float fontSize, const std::string& font = std::string())
{
    const std::string file = font == "VTC Letterer Pro Regular.ttf" ? GameFont() : font;
    cocos2d::Label* label = cocos2d::Label::createWithTTF(text, file, fontSize);
    return label == nullptr ? 0.0f : label->getContentSize().width;
}

std::vector<std::string> WidthFaults(const std::string& table, const std::vector<SFixedLabel>& labels)
{
    const Rows rows = ContentLint::TableRows(table);
    std::vector<std::string> faults;
    for (const char* language : {"ENG", "POL"})
    {
        const size_t column = Column(rows, language);
        for (size_t index = 1; index < rows.size(); ++index)
            for (const SFixedLabel& label : labels)
            {
                const std::string key = Cell(rows[index], 0);
                const std::string text = Cell(rows[index], column);
                if (text.empty() || !label.holds(key))
                    continue;
                const float width = Width(Filled(text), label.fontSize, label.font);
                if (width > label.width)
                    faults.push_back(key + " (" + language + "): " + std::to_string(static_cast<int>(width)) +
                                     " wide in the " + label.where + ", which holds " +
                                     std::to_string(static_cast<int>(label.width)));
            }
    }
    return faults;
}

// The words of a text, split at every character of ASCII that is not a letter; the letters of
// Polish, which UTF-8 writes in more than one byte, stay inside their words.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words(1);
    for (char c : text)
    {
        if (static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c)))
            words.back() += c;
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty())
        words.pop_back();
    return words;
}

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.rfind(prefix, 0) == 0;
}

// True when the text before a position opens a sentence: nothing, a full stop, a question or an
// exclamation mark and spaces, or the line break placeholder.
bool OpensSentence(const std::string& text, size_t at)
{
    std::string before = text.substr(0, at);
    while (!before.empty() && before.back() == ' ')
        before.pop_back();
    return before.empty() || std::string(".!?").find(before.back()) != std::string::npos ||
           (before.size() >= 3 && before.compare(before.size() - 3, 3, "{0}") == 0);
}

// Whether a word begins with a capital, the Polish capitals included.
bool IsCapital(const std::string& word)
{
    static const char* const polish[] = {"\u0104", "\u0106", "\u0118", "\u0141", "\u0143", "\u00d3", "\u015a", "\u0179", "\u017b"};
    if (word.empty())
        return false;
    if (std::isupper(static_cast<unsigned char>(word[0])))
        return true;
    for (const char* capital : polish)
        if (StartsWith(word, capital))
            return true;
    return false;
}

// A Polish name or label takes a capital on its first word and on proper names alone: the people,
// the places and peoples of the story, the beings with a name of their own (the sphinxes, the
// Lady), the stats and the roman numerals of the chapters. A row is a name when its note says so
// (or an enemy's attack) and it is no sentence (no stop, comma or colon in it).
bool CapitalOfAProperName(const std::string& word)
{
    static const char* const stems[] = {
        "Aeternus", "Bascaru", "Bogini", "Bractw", "Casparos", "Dziesi\u0119cin", "Estie", "Glaucus", "Gorzkich",
        "Hobb", "Jawnych", "Jezior", "Krzep", "Leszczynow", "Lorn", "Marbanc", "Masz", "Merrow", "Moczar",
        "Mroczny", "Nauk", "Niebosk\u0142on", "Nie\u015bmierteln", "Nizin", "Obron", "Olum", "Pani", "Pokory",
        "Prawd", "Prze\u0142\u0119cz", "Przyrzecze\u0144", "Pustkow", "Roth", "Sethn", "Stra\u017cnik", "Talonpoint",
        "Tyrfolt", "Urtan", "Vavizovu", "Volsic", "Vrasug", "Wojownik", "Wol", "\u015awiata"};
    if (word.find_first_not_of("IVX") == std::string::npos)
        return true;
    for (const char* stem : stems)
        if (StartsWith(word, stem))
            return true;
    return false;
}

// The one spelling and the one set of terms of each language, row by row. English is British (the
// stat keeps its name, Defense, with a capital), with the straight apostrophe, and shows none of
// the game's own words for its machinery; Polish calls the fey faerie, skills zdolności and
// armour pancerz (zbroja only where the English says plate), keeps the hero's labels neutral, and
// does not capitalise the pup or the faerie inside a sentence, nor a word of a name past its first
// but a proper name (Pewny cios, Pole bitwy Pustkowi, Sfinks Jawnych Nauk).
std::vector<std::string> TermFaults(const std::string& table)
{
    static const std::regex american(
        "\\b(armor|armors|armored|armorer|armory|armories|specters?|scepters?|sulfur|sulfurous|traveling|traveled|"
        "travelers?|colors?|colored|honors?|honored|favors?|favored|gray|center|theater|jewelry|odor|vigor|valor|labor|"
        "rumors?|neighbors?|harbor|splendor|ardor|clamor|fervor|parlor|savior|meager|somber|offense|plow)\\b",
        std::regex::icase);
    static const std::regex proseDefense("\\bdefenses?\\b");
    static const std::regex internals("\\btiers?\\b|\\bdrains\\b|is scaled to|No description yet|Something happens|"
                                      "\\bring (one|two|three)\\b|[Cc]ult's [Ss]anctuary");
    static const std::regex polishPhrases("do wynajęcia|czarodziejsk[a-z]* lud|\\b[Ll]ud[a-z]* [Ww]zg|\\bWygrzany\\b");
    static const std::set<std::string> armour = {"zbroja", "zbroi", "zbroję", "zbroją", "zbroje", "zbrojami", "zbrojom"};
    static const std::regex plate("plate|harness", std::regex::icase);
    std::vector<std::string> faults;
    ForEachText(table, [&](const std::string& key, const std::string& note, const std::string& eng,
                           const std::string& pol) {
        auto fault = [&](const std::string& what) { faults.push_back(key + ": " + what); };
        std::smatch found;
        if (std::regex_search(eng, found, american))
            fault("the American " + found.str());
        if (std::regex_search(eng, found, proseDefense))
            fault("\"" + found.str() + "\" in prose is defence");
        if (eng.find("\u2019") != std::string::npos || pol.find("\u2019") != std::string::npos)
            fault("the curly apostrophe");
        if (std::regex_search(eng, found, internals))
            fault("the game's own \"" + found.str() + "\"");
        if (std::regex_search(pol, found, polishPhrases))
            fault("the Polish \"" + found.str() + "\"");
        const bool name = note.find("name") != std::string::npos || note.find("title") != std::string::npos;
        for (const std::string& word : Words(pol))
        {
            std::string lower = word;
            if (!lower.empty() && std::isupper(static_cast<unsigned char>(lower[0])))
                lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
            if (StartsWith(lower, "umiejętnoś"))
                fault("the Polish \"" + word + "\" (skills are zdolności, as on their button)");
            if (StartsWith(word, "Bohater") || StartsWith(word, "bohater"))
                fault("the Polish \"" + word + "\" (the hero's labels are neutral)");
            if (StartsWith(word, "wzgórzow"))
                fault("the Polish \"" + word + "\"");
            if (armour.count(lower) != 0 && !std::regex_search(eng, plate))
                fault("the Polish \"" + word + "\" (armour is pancerz)");
        }
        for (const char* capital : {"Szczeniak", "Faerie"})
            for (size_t at = pol.find(capital); at != std::string::npos; at = pol.find(capital, at + 1))
                if (!OpensSentence(pol, at) && !name)
                    fault(std::string("the Polish \"") + capital + "\" inside a sentence");
        const bool label = name || note.find("enemy attack") != std::string::npos;
        if (label && pol.find_first_of(".!?,:;") == std::string::npos)
        {
            const std::vector<std::string> words = Words(pol);
            for (size_t i = 1; i < words.size(); ++i)
                if (IsCapital(words[i]) && !CapitalOfAProperName(words[i]))
                    fault("the Polish name capitalises \"" + words[i] + "\", which is no proper name");
        }
    });
    return faults;
}

const std::string Fixture = "\"KEY\",\"NOTE\",\"ENG\",\"POL\",\"GER\"\n"
                            "\"ACH_GOOD\",\"name\",\"Still Mind\",\"Cichy umysł\",\"\"\n"
                            "\"ACH_GOOD_DESC\",\"{0} goal, {1} count\",\"Win {0}: {1}\",\"Wygraj: {1} z {0}\",\"\"\n"
                            "\"ACH_UNTRANSLATED\",\"name\",\"Fog Maker\",\"\",\"\"\n"
                            "\"ACH_LOST_DESC\",\"{0} goal\",\"Win {0} fights.\",\"Wygraj walki.\",\"\"\n"
                            "\"ACH_DOUBLED_DESC\",\"{0} goal\",\"Win {0}.\",\"Wygraj {0} i {0}.\",\"\"\n"
                            "\"ACH_PRINTF\",\"%s name\",\"%s falls\",\"Pada\",\"\"\n"
                            "\"ACH_ORPHAN\",\"name\",\"\",\"Sierota\",\"\"\n"
                            "\"ACH_WIDE\",\"name\",\"Wide\",\"Bardzo, bardzo, bardzo, bardzo, bardzo długa nazwa\",\"\"\n";
} // namespace

TEST(ContentLintTextTable, TheLanguageRulesCatchEachFault)
{
    EXPECT_EQ(LanguageFaults(Fixture, Everything, true),
              (std::vector<std::string>{"ACH_UNTRANSLATED: no Polish",
                                        "ACH_LOST_DESC: the placeholders differ between English and Polish",
                                        "ACH_DOUBLED_DESC: the placeholders differ between English and Polish",
                                        "ACH_PRINTF: the placeholders differ between English and Polish",
                                        "ACH_ORPHAN: no English"}));
    // While the column is being written, only the placeholders of the rows with both texts count.
    EXPECT_EQ(LanguageFaults(Fixture, Everything, false).size(), 3u);
    const std::vector<SFixedLabel> names = {{"test label", 400.0f, 30.0f, IsAchievementTitle, ""}};
    EXPECT_EQ(WidthFaults(Fixture, names).size(), 1u) << ContentLint::Join(WidthFaults(Fixture, names));
    EXPECT_NE(ContentLint::Join(WidthFaults(Fixture, names)).find("ACH_WIDE (POL)"), std::string::npos);
    EXPECT_GT(Width("ąęłńóśźż", 30.0f), Width("aelnoszz", 30.0f) * 0.8f) << "the font sets the Polish letters";
}

TEST(ContentLintTextTable, EveryRowKeepsOneSpellingAndOneSetOfTerms)
{
    const std::vector<std::string> faults = TermFaults(ContentLint::TextTable());
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

// Each term rule on a row made to break it, and the forms each rule leaves alone.
TEST(ContentLintTextTable, TheTermRulesCatchEachFault)
{
    const std::string table =
        "\"KEY\",\"NOTE\",\"ENG\",\"POL\"\n"
        "\"GOOD\",\"prose\",\"Defense +2. The armour's defence holds; the traveller's sceptre.\",\"Szczeniaku, pancerz. Faerie tańczą.{0}Szczeniak śpi.\"\n"
        "\"PLATE\",\"prose\",\"Plate armour.\",\"Zbroja płytowa. Zbrojownia i zbrojni.\"\n"
        "\"FEYNAME\",\"enemy name\",\"Fey Captain\",\"Kapitan faerie\"\n"
        "\"PROPER\",\"location name\",\"Battlefield of the Wastes\",\"Pole bitwy Pustkowi\"\n"
        "\"SPHINX\",\"character name\",\"Sphinx of Open Teachings\",\"Sfinks Jawnych Nauk\"\n"
        "\"CHAPTER\",\"chapter screen title\",\"Chapter IV\",\"Rozdzia\u0142 IV\"\n"
        "\"TITLED\",\"item name\",\"Mind Shield Bascinet\",\"\u0141ebka Os\u0142ony Umys\u0142u\"\n"
        "\"SAID\",\"the hero, a line naming a name\",\"Tyrfolt. The Gate.\",\"Tyrfolcie. Brama Stoi.\"\n"
        "\"US\",\"prose\",\"The armor of a traveler, and his defense.\",\"Ok.\"\n"
        "\"CURLY\",\"prose\",\"The hero’s.\",\"Ok.\"\n"
        "\"GUTS\",\"prose\",\"Every tier is scaled to 5.\",\"Ok.\"\n"
        "\"PL\",\"prose\",\"Armour.\",\"Chodź, mieczu do wynajęcia. Umiejętności i zbroja. Bohater, wzgórzowa droga.\"\n"
        "\"CAPS\",\"prose\",\"Pup.\",\"Wiesz, Szczeniaku, dar od Faerie.\"\n";
    EXPECT_EQ(TermFaults(table),
              (std::vector<std::string>{"TITLED: the Polish name capitalises \"Os\u0142ony\", which is no proper name",
                                        "TITLED: the Polish name capitalises \"Umys\u0142u\", which is no proper name",
                                        "US: the American armor", "US: \"defense\" in prose is defence",
                                        "CURLY: the curly apostrophe", "GUTS: the game's own \"tier\"",
                                        "PL: the Polish \"do wynajęcia\"",
                                        "PL: the Polish \"Umiejętności\" (skills are zdolności, as on their button)",
                                        "PL: the Polish \"zbroja\" (armour is pancerz)",
                                        "PL: the Polish \"Bohater\" (the hero's labels are neutral)",
                                        "PL: the Polish \"wzgórzowa\"",
                                        "CAPS: the Polish \"Szczeniak\" inside a sentence",
                                        "CAPS: the Polish \"Faerie\" inside a sentence"}));
}

TEST(ContentLintTextTable, EveryRowKeepsItsPlaceholdersInBothLanguages)
{
    const std::vector<std::string> faults = LanguageFaults(ContentLint::TextTable(), Everything, false);
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

TEST(ContentLintTextTable, TheAchievementTextsHaveBothLanguages)
{
    const std::vector<std::string> faults = LanguageFaults(ContentLint::TextTable(), IsAchievementText, true);
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

// The whole table in both languages.
TEST(ContentLintTextTable, EveryKeyHasBothLanguages)
{
    const std::vector<std::string> faults = LanguageFaults(ContentLint::TextTable(), Everything, true);
    EXPECT_TRUE(faults.empty()) << faults.size() << " rows:" << ContentLint::Join(faults);
}

// Every letter of both languages is drawn by the font the build gives the game.
TEST(ContentLintTextTable, TheGameFontDrawsEveryLetterOfTheTable)
{
    const std::string font = GameFont();
    ASSERT_FALSE(font.empty()) << "the build made no text font";
    EXPECT_EQ(MissingLetters(ContentLint::TextTable(), font), "");
    // Labels whose layout names no font are set in the system's own, found as the engine finds it.
    const std::string system = cocos2d::FontLocator::findSystemFont("");
    if (!system.empty())
        EXPECT_EQ(MissingLetters(ContentLint::TextTable(), system), "") << system;
    // Windows has no system fonts to ask: there those labels are set in the plain face we ship.
    const std::filesystem::path plain =
        std::filesystem::current_path() / "Fonts" / (std::string(cocos2d::FontLocator::PlainFamily) + ".ttf");
    ASSERT_TRUE(std::filesystem::exists(plain)) << "the build shipped no plain face";
    EXPECT_EQ(MissingLetters(ContentLint::TextTable(), plain.string()), "") << plain;
    EXPECT_NE(MissingLetters("\"KEY\",\"ENG\",\"POL\"\n\"K\",\"a\",\"\u4e2d\"\n", font).find("U+4E2D (in K)"),
              std::string::npos) << "a letter no font of ours has is caught";
}

TEST(ContentLintTextTable, FixedLabelsHoldTheirTexts)
{
    ASSERT_FALSE(GameFont().empty()) << "measured in a stand-in font, the widths would mean nothing";
    const std::vector<SFixedLabel> labels = FixedLabels();
    for (const SFixedLabel& label : labels)
        ASSERT_GT(label.width * label.fontSize, 0.0f) << label.where << ": its layout no longer says its size";
    const std::vector<std::string> faults = WidthFaults(ContentLint::TextTable(), labels);
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

// ---- The layouts' own texts ----------------------------------------------------------------------

// A label a layout writes is shown as it stands unless it names a key of the table, so an English
// word there stays English in every language. Texts without a letter (numbers, "?") need no key.
namespace
{
namespace fs = std::filesystem;

bool NeedsNoKey(const std::string& text)
{
    // Letters: the ASCII ones and those of the Latin, Greek and Cyrillic blocks; arrows and other
    // signs are read alike in every language.
    const std::u32string codes = cocos2d::decodeUtf8(text);
    return std::none_of(codes.begin(), codes.end(), [](char32_t code) {
        return (code < 0x80 && std::isalpha(static_cast<int>(code))) || (code >= 0xC0 && code < 0x530);
    });
}

// A label of a layout, with the room its button gives it (0: it stands free) and what the button's
// edge takes of it on each side.
struct SLayoutLabel
{
    std::string where;
    std::string text;
    float room;
    float fontSize;
    std::string font;
    float edge = 6.0f;
};

// Every label of a layout document: a "Caption" beside a "Panel" of a size is held by that panel. A
// framed face ("Face", drawn in scale-9 with its corners) takes its corner's width of each side, and
// the caption keeps 2 of air from it, so that it never sits on the frame.
void CollectLabels(const nlohmann::json& node, const std::string& where, std::vector<SLayoutLabel>& labels)
{
    const std::string name = node.value("name", std::string("?"));
    const std::string path = where + "/" + name;
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array())
        return;
    float panel = 0.0f;
    float edge = 6.0f;
    for (const nlohmann::json& child : *children)
    {
        if (child.is_object() && child.value("name", std::string()) == "Panel" && child.contains("size"))
            panel = child["size"][0].get<float>();
        if (child.is_object() && child.value("name", std::string()) == "Face" && child.contains("capInsets"))
            edge = std::max(edge, child["capInsets"][0].get<float>() + 2.0f);
    }
    for (const nlohmann::json& child : *children)
    {
        if (!child.is_object())
            continue;
        if (child.value("type", std::string()) == "Text" && child.contains("text"))
        {
            const std::string childName = child.value("name", std::string("?"));
            labels.push_back({path + "/" + childName, child["text"].get<std::string>(),
                              childName == "Caption" ? panel : 0.0f, child.value("fontSize", 0.0f),
                              child.value("font", std::string()), edge});
        }
        CollectLabels(child, path, labels);
    }
}

std::vector<SLayoutLabel> LayoutLabels(const std::string& file, const std::string& text)
{
    std::vector<SLayoutLabel> labels;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_object() && document.contains("node"))
        CollectLabels(document["node"], file, labels);
    return labels;
}

// The faults of a layout's labels: a text with letters that is no key of the table, and a key whose
// text in either language is wider than the button that holds it, less its edges.
struct SKeyedTable
{
    explicit SKeyedTable(const std::string& table) : rows(ContentLint::TableRows(table))
    {
        for (size_t index = 1; index < rows.size(); ++index)
            keys[Cell(rows[index], 0)] = &rows[index];
    }
    Rows rows;
    std::map<std::string, const std::vector<std::string>*> keys;
};

std::vector<std::string> LayoutLabelFaults(const SKeyedTable& table, const std::vector<SLayoutLabel>& labels)
{
    const Rows& rows = table.rows;
    const auto& keys = table.keys;
    std::vector<std::string> faults;
    for (const SLayoutLabel& label : labels)
    {
        if (NeedsNoKey(label.text))
            continue;
        const auto key = keys.find(label.text);
        if (key == keys.end())
        {
            faults.push_back(label.where + ": \"" + label.text + "\" is no key of the text table");
            continue;
        }
        if (label.room <= 0.0f)
            continue;
        for (const char* language : {"ENG", "POL"})
        {
            const std::string shown = Cell(*key->second, Column(rows, language));
            const float width = Width(shown, label.fontSize, label.font);
            if (width > label.room - 2.0f * label.edge)
                faults.push_back(label.where + ": " + label.text + " (" + language + ") is " +
                                 std::to_string(static_cast<int>(width)) + " wide in a button of " +
                                 std::to_string(static_cast<int>(label.room)));
        }
    }
    return faults;
}
} // namespace

TEST(ContentLintTextTable, TheLayoutLintCatchesAWrittenWordAndACaptionTooWide)
{
    const std::string table = "\"KEY\",\"NOTE\",\"ENG\",\"POL\"\n"
                              "\"LAYOUT_OK\",\"\",\"Go\",\"Idź\"\n"
                              "\"LAYOUT_WIDE\",\"\",\"Go\",\"Bardzo, bardzo długi napis\"\n";
    const std::string layout =
        R"({ "node": { "name": "Test", "children": [ { "name": "Button", "children": [
             { "type": "Layout", "name": "Panel", "size": [100, 60] },
             { "type": "Text", "name": "Caption", "fontSize": 20, "text": "LAYOUT_WIDE" } ] },
           { "type": "Text", "name": "Title", "text": "Written" },
           { "type": "Text", "name": "Key", "text": "LAYOUT_OK" },
           { "type": "Text", "name": "Count", "text": "12" },
           { "type": "Text", "name": "Mark", "text": "?" },
           { "type": "Text", "name": "Arrow", "text": "▲" },
           { "type": "Text", "name": "Accented", "text": "Żółw" },
           { "type": "Text", "name": "Empty", "text": "" } ] } })";
    EXPECT_EQ(LayoutLabelFaults(SKeyedTable(table), LayoutLabels("Test.csb", layout)),
              (std::vector<std::string>{
                  "Test.csb/Test/Button/Caption: LAYOUT_WIDE (POL) is " +
                      std::to_string(static_cast<int>(Width("Bardzo, bardzo długi napis", 20.0f))) +
                      " wide in a button of 100",
                  "Test.csb/Test/Title: \"Written\" is no key of the text table",
                  "Test.csb/Test/Accented: \"Żółw\" is no key of the text table"}));
}

// A caption that clears a bare panel's edge still sits on a frame's: the frame's corner counts.
TEST(ContentLintTextTable, TheLayoutLintCountsTheFrameOfAButton)
{
    const std::string table = "\"KEY\",\"NOTE\",\"ENG\",\"POL\"\n"
                              "\"LAYOUT_CONFIRM\",\"\",\"Confirm\",\"Potwierdź\"\n";
    // Room for the text with 10 on each side: more than a bare edge, less than a frame's corner and air.
    const std::string panel = std::to_string(static_cast<int>(Width("Potwierdź", 27.0f)) + 20);
    const std::string caption = R"({ "type": "Text", "name": "Caption", "fontSize": 27, "text": "LAYOUT_CONFIRM" })";
    const std::string layout =
        R"({ "node": { "name": "Test", "children": [
             { "name": "Bare", "children": [ { "type": "Layout", "name": "Panel", "size": [)" + panel + R"(, 60] }, )" +
        caption + R"( ] },
             { "name": "Framed", "children": [ { "type": "Layout", "name": "Panel", "size": [)" + panel +
        R"(, 60] }, { "type": "ImageView", "name": "Face", "capInsets": [14, 11, 140, 22] }, )" + caption +
        R"( ] } ] } })";
    const std::vector<std::string> faults = LayoutLabelFaults(SKeyedTable(table), LayoutLabels("Test.csb", layout));
    ASSERT_EQ(faults.size(), 1u) << ContentLint::Join(faults);
    EXPECT_EQ(faults[0].rfind("Test.csb/Test/Framed/Caption: LAYOUT_CONFIRM (POL) is ", 0), 0u) << faults[0];
}

TEST(ContentLintTextTable, EveryLabelALayoutWritesIsAKeyOfTheTable)
{
    const std::string here = __FILE__;
    const fs::path layouts = here.substr(0, here.rfind("/Tests/")) + "/Content/Layouts";
    const SKeyedTable table(ContentLint::TextTable());
    std::vector<std::string> faults;
    size_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(layouts))
    {
        if (entry.path().extension() != ".csb")
            continue;
        ++files;
        const std::string file = fs::relative(entry.path(), layouts).string();
        const std::vector<std::string> found =
            LayoutLabelFaults(table, LayoutLabels(file, ReadLayout(file)));
        faults.insert(faults.end(), found.begin(), found.end());
    }
    ASSERT_GT(files, 0u) << "no layouts under " << layouts;
    EXPECT_TRUE(faults.empty()) << faults.size() << " labels:" << ContentLint::Join(faults);
}

// ---- The filter lines ----------------------------------------------------------------------------

// The heading over a screen's filter buttons and the name of the chosen filter are one line ("Show
// Weapons"), which the screen centres on the point where its layout puts both labels. That point
// lies over the middle of the buttons, inside the window, and the line fits the buttons' width
// with each filter in each language.
namespace
{
struct SFilterLine
{
    std::string file;
    std::vector<std::string> buttons;
    std::vector<std::string> filterKeys;
    // The row of the heading before the chosen filter's name.
    std::string headingKey = "EQUIPMENT_WIDGET_FILTER";
};

const nlohmann::json* FindNode(const nlohmann::json& node, const std::string& name)
{
    if (node.value("name", std::string()) == name)
        return &node;
    if (node.contains("children"))
        for (const nlohmann::json& child : node["children"])
            if (const nlohmann::json* found = FindNode(child, name))
                return found;
    return nullptr;
}

float Coordinate(const nlohmann::json* node, const char* field, int index)
{
    return node != nullptr && node->contains(field) ? (*node)[field][index].get<float>() : 0.0f;
}

std::vector<std::string> FilterLineFaults(const SFilterLine& line, const std::string& text, const std::string& table)
{
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("node"))
        return {line.file + ": not a layout"};
    const nlohmann::json& root = document["node"];
    std::vector<std::string> faults;
    float low = 1e9f, high = -1e9f, top = 0.0f;
    float captionSize = 0.0f;
    for (size_t index = 0; index < line.buttons.size(); ++index)
    {
        const std::string& name = line.buttons[index];
        const nlohmann::json* button = FindNode(root, name);
        const nlohmann::json* panel = button != nullptr ? FindNode(*button, "Panel") : nullptr;
        if (panel == nullptr)
            return {line.file + ": no button " + name + " with a panel"};
        // A button names the filter the line then shows, in the same words ("Trinket" chose
        // "Filter: Accessories"), and the buttons of a row letter alike.
        if (const nlohmann::json* caption = FindNode(*button, "Caption"))
        {
            const std::string key = caption->value("text", std::string());
            if (index < line.filterKeys.size() && key != line.filterKeys[index])
                faults.push_back(line.file + ": " + name + " says " + key + ", not the " +
                                 line.filterKeys[index] + " it chooses");
            const float size = caption->value("fontSize", 0.0f);
            if (captionSize != 0.0f && size != captionSize)
                faults.push_back(line.file + ": " + name + "'s caption is " + std::to_string(static_cast<int>(size)) +
                                 " px beside " + std::to_string(static_cast<int>(captionSize)) + " px");
            captionSize = size;
        }
        const float x = Coordinate(button, "position", 0);
        low = std::min(low, x);
        high = std::max(high, x + Coordinate(panel, "size", 0));
        top = std::max(top, Coordinate(button, "position", 1) + Coordinate(panel, "size", 1));
    }
    const nlohmann::json* heading = FindNode(root, "FilterMainLabel");
    const nlohmann::json* value = FindNode(root, "FilterLabel");
    if (heading == nullptr || value == nullptr)
        return {line.file + ": no filter labels"};
    const float x = Coordinate(heading, "position", 0);
    const float y = Coordinate(heading, "position", 1);
    const float fontSize = heading->value("fontSize", 0.0f);
    if (x != Coordinate(value, "position", 0) || y != Coordinate(value, "position", 1) ||
        fontSize != value->value("fontSize", 0.0f))
        faults.push_back(line.file + ": the two filter labels stand apart");
    if (std::abs(x - (low + high) / 2.0f) > 2.0f)
        faults.push_back(line.file + ": the filter line stands at " + std::to_string(static_cast<int>(x)) +
                         ", not over the middle of its buttons, " + std::to_string(static_cast<int>((low + high) / 2.0f)));
    if (y - fontSize / 2.0f < top || y + fontSize * 0.6f > 1080.0f)
        faults.push_back(line.file + ": the filter line is not between its buttons and the window's top");

    const Rows rows = ContentLint::TableRows(table);
    std::map<std::string, const std::vector<std::string>*> keys;
    for (const auto& row : rows)
        keys[Cell(row, 0)] = &row;
    const std::string font = heading->value("font", std::string());
    for (const char* language : {"ENG", "POL"})
        for (const std::string& key : line.filterKeys)
        {
            if (keys.count(line.headingKey) == 0 || keys.count(key) == 0)
            {
                faults.push_back(key + ": no row");
                continue;
            }
            const size_t column = Column(rows, language);
            const std::string shown = Cell(*keys[line.headingKey], column) + " " + Cell(*keys[key], column);
            const float width = Width(shown, fontSize, font);
            if (width > high - low)
                faults.push_back(line.file + ": \"" + shown + "\" is " + std::to_string(static_cast<int>(width)) +
                                 " wide over buttons " + std::to_string(static_cast<int>(high - low)) + " wide");
        }
    return faults;
}

const std::vector<std::string> kDeviceFilterButtons = {"UsefulItemsButton", "ValuablesButton", "MiscButton"};
const std::vector<std::string> kDeviceFilters = {"MERCHANT_WIDGET_FILTER_USABLE", "MERCHANT_WIDGET_FILTER_VALUABLES",
                                                 "MERCHANT_WIDGET_FILTER_MISC"};
} // namespace

TEST(ContentLintTextTable, TheFilterLineLintCatchesALineAskewOrTooWide)
{
    const std::string table = "\"KEY\",\"NOTE\",\"ENG\",\"POL\"\n"
                              "\"EQUIPMENT_WIDGET_FILTER\",\"\",\"Show\",\"Pokaż\"\n"
                              "\"LONG\",\"\",\"All\",\"Wszystko, co tylko masz przy sobie\"\n";
    const std::string layout = R"({ "node": { "name": "Test", "children": [
        { "name": "A", "position": [100, 100], "children": [ { "type": "Layout", "name": "Panel", "size": [120, 60] },
          { "type": "Text", "name": "Caption", "fontSize": 18, "text": "TRINKET" } ] },
        { "name": "B", "position": [240, 100], "children": [ { "type": "Layout", "name": "Panel", "size": [120, 60] },
          { "type": "Text", "name": "Caption", "fontSize": 24 } ] },
        { "type": "Text", "name": "FilterMainLabel", "position": [200, 1070], "fontSize": 28 },
        { "type": "Text", "name": "FilterLabel", "position": [230, 190], "fontSize": 28 } ] } })";
    const std::vector<std::string> faults = FilterLineFaults({"Test.csb", {"A", "B"}, {"LONG"}}, layout, table);
    EXPECT_EQ(faults.size(), 6u) << ContentLint::Join(faults);
    EXPECT_NE(ContentLint::Join(faults).find("A says TRINKET, not the LONG it chooses"), std::string::npos);
    EXPECT_NE(ContentLint::Join(faults).find("B's caption is 24 px beside 18 px"), std::string::npos);
    EXPECT_NE(ContentLint::Join(faults).find("stand apart"), std::string::npos);
    EXPECT_NE(ContentLint::Join(faults).find("not over the middle of its buttons, 230"), std::string::npos);
    EXPECT_NE(ContentLint::Join(faults).find("window's top"), std::string::npos);
    EXPECT_NE(ContentLint::Join(faults).find("\"Pokaż Wszystko, co tylko masz przy sobie\""), std::string::npos);
}

TEST(ContentLintTextTable, EachFilterLineFitsOverTheMiddleOfItsButtons)
{
    ASSERT_FALSE(GameFont().empty()) << "measured in a stand-in font, the widths would mean nothing";
    const SFilterLine lines[] = {
        {"Widgets/EquipmentWidget/EquipmentWidget.csb",
         {"UsefulItemsButton", "WeaponButton", "ArmorButton", "AccessoryButton"},
         {"EQUIPMENT_WIDGET_FILTER_EVERYTHING", "EQUIPMENT_WIDGET_FILTER_WEAPONS", "EQUIPMENT_WIDGET_FILTER_ARMOR",
          "EQUIPMENT_WIDGET_FILTER_ACCESSORIES"}},
        {"Widgets/MerchantWidget/MerchantWidget.csb", kDeviceFilterButtons, kDeviceFilters},
        {"Widgets/CrucibleWidget/CrucibleWidget.csb", kDeviceFilterButtons, kDeviceFilters},
        {"Widgets/AmaDeviceWidget/AmaDeviceWidget.csb", kDeviceFilterButtons, kDeviceFilters},
        {"Widgets/AchievementsWidget/AchievementsWidget.csb",
         {"FilterAchievements", "FilterQuests"},
         {"ACHIEVEMENT_PANEL_FILTER_ACHIEVEMENTS", "ACHIEVEMENT_PANEL_FILTER_QUESTS"},
         "ACHIEVEMENT_PANEL_FILTER_LABEL"},
    };
    std::vector<std::string> faults;
    for (const SFilterLine& line : lines)
    {
        const std::vector<std::string> found = FilterLineFaults(line, ReadLayout(line.file), ContentLint::TextTable());
        faults.insert(faults.end(), found.begin(), found.end());
    }
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}
