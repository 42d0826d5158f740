#include <filesystem>
#include <regex>
#include <sstream>

#include "ContentLint/ContentLint.h"

// Each character of the story's table against the figure its node shows: what the text says of a
// character's sex, age and people (Content/Story.md's table of characters, its name and its words)
// agrees with what Content/Figures.txt records that the figure is drawn as. A figure's sex or age
// may be unseen (a closed helm, a ghost), which no text contradicts.
namespace FiguresLint
{
struct SCharacter
{
    std::string key, name, who;
};

struct STraits
{
    std::string sex, age, people;
};

// The rows of the table of characters: "| Key | Name shown | Who, and voice | ...".
std::vector<SCharacter> Characters(const std::string& story)
{
    std::vector<SCharacter> found;
    std::istringstream lines(story);
    bool inTable = false;
    static const std::regex row("^\\| (\\w+) \\| ([^|]+) \\| ([^|]+) \\|");
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("| Key | Name shown |", 0) == 0)
        {
            inTable = true;
            continue;
        }
        if (inTable && line.rfind("|", 0) != 0)
            break;
        std::smatch cells;
        if (inTable && line.rfind("|---", 0) != 0 && std::regex_search(line, cells, row))
            found.push_back({cells[1], cells[2], cells[3]});
    }
    return found;
}

std::map<std::string, STraits> Traits(const std::string& table)
{
    std::map<std::string, STraits> traits;
    std::istringstream lines(table);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        if (fields.size() >= 4)
            traits[fields[0]] = {fields[1], fields[2], fields[3]};
    }
    return traits;
}

// The figure a character's node shows: the node its script names (the key and "Node" without a
// script), and the texture of that node's layout.
std::string FigureOf(const std::string& key)
{
    static const std::regex node("Node = \"(\\w+)\"");
    static const std::regex texture("\"texture\": \"Characters/Figures/(\\w+)\\.png\"");
    const std::string script = ContentLint::ContentFile("Scripts/Characters/" + key + ".lua");
    std::smatch found;
    const std::string name = std::regex_search(script, found, node) ? found[1].str() : key + "Node";
    const std::string layout = ContentLint::ContentFile("Layouts/Characters/Nodes/" + name + ".csb");
    return std::regex_search(layout, found, texture) ? found[1].str() : std::string();
}

// The words that tell a character's sex, age or people. "Lady" is left out (the goddess is named so
// in others' rows), and so are "older" and "eldest", which compare.
bool Says(const std::string& text, const char* words)
{
    std::string lower = text;
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return std::regex_search(lower, std::regex(std::string("\\b(") + words + ")\\b"));
}

// "" when the figure's traits agree with what the text says, else what is off.
std::string Disagreement(const SCharacter& character, const STraits& traits)
{
    const std::string text = character.name + ": " + character.who;
    std::string faults;
    auto fault = [&faults](const std::string& what) { faults += (faults.empty() ? "" : "; ") + what; };
    const bool woman = Says(text, "woman|girl|sister|mother|motherly|abbess|granddaughter|witch|goodwife|she|her|herself");
    const bool man = Says(text, "man|boy|brother|lad|grandfather|father|he|his|him|himself");
    if (woman && !man && traits.sex == "man")
        fault("the text makes a woman of the character, the figure is a man");
    if (man && !woman && traits.sex == "woman")
        fault("the text makes a man of the character, the figure is a woman");
    if (Says(text, "old|oldest|elder|grandfather|grandmother") && traits.age != "old" && traits.age != "unseen")
        fault("the text says old, the figure is " + traits.age);
    if (Says(text, "young|youngster|little|boy|girl|lad|fifteen") && traits.age != "young" && traits.age != "child" &&
        traits.age != "unseen")
        fault("the text says young, the figure is " + traits.age);
    if (traits.people == "fey" && !Says(text, "fey"))
        fault("the figure is fey, the text does not say so");
    if (Says(text, "fey") && traits.people != "fey")
        fault("the text says fey, the figure is " + traits.people);
    return faults;
}
} // namespace FiguresLint

TEST(ContentLintFigures, EveryCharacterIsShownAsItsTextDescribesIt)
{
    const std::vector<FiguresLint::SCharacter> characters = FiguresLint::Characters(ContentLint::ContentFile("Story.md"));
    const std::map<std::string, FiguresLint::STraits> traits = FiguresLint::Traits(ContentLint::ContentFile("Figures.txt"));
    ASSERT_GT(characters.size(), 40u) << "the table of characters was not found in Content/Story.md";
    std::vector<std::string> faults;
    for (const FiguresLint::SCharacter& character : characters)
    {
        const std::string figure = FiguresLint::FigureOf(character.key);
        const auto row = traits.find(figure);
        if (figure.empty())
            faults.push_back(character.key + ": no node with a figure");
        else if (row == traits.end())
            faults.push_back(character.key + ": its figure " + figure + " has no row in Content/Figures.txt");
        else if (const std::string off = FiguresLint::Disagreement(character, row->second); !off.empty())
            faults.push_back(character.key + " (" + figure + "): " + off);
    }
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

// The faults the portraits once had, on made-up rows: each is told, and the figures that fit, or
// that hide what the text says, pass.
TEST(ContentLintFigures, EachDisagreementIsTold)
{
    const struct
    {
        FiguresLint::SCharacter character;
        FiguresLint::STraits traits;
        const char* fault;
    } cases[] = {
        {{"Healer", "Healer", "old healer of the Wastes, a woman; gentle"}, {"man", "young", "human"},
         "the text makes a woman of the character, the figure is a man; the text says old, the figure is young"},
        {{"Boy", "Ansel", "Estie's little brother, an acolyte"}, {"woman", "grown", "human"},
         "the text makes a man of the character, the figure is a woman; the text says young, the figure is grown"},
        {{"Nun", "Sister Sethna", "a sister of the sanctuary"}, {"woman", "young", "fey"},
         "the figure is fey, the text does not say so"},
        {{"Hunter", "Fey Huntsman", "a fey huntsman"}, {"man", "grown", "human"}, "the text says fey, the figure is human"},
        {{"Elder", "Yasna", "elder of the mountain village, a woman"}, {"woman", "old", "human"}, ""},
        {{"Knight", "Stranger", "Vrasuga before she gives her name"}, {"unseen", "unseen", "human"}, ""},
        {{"Deserter", "Bandit Chief", "a deserter of the Lady's guard"}, {"man", "grown", "human"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FiguresLint::Disagreement(c.character, c.traits), c.fault) << c.character.key;
}

// A character's inverted node stands on the other side of a scene, facing the other way: the same
// picture, mirrored against its own node, at the same size.
TEST(ContentLintFigures, EachInvertedNodeIsItsOwnNodeMirrored)
{
    static const std::regex figure("\"texture\": \"([^\"]+)\", \"size\": \\[(\\d+), (\\d+)\\]");
    static const std::regex inverted("^(\\w+?)(InvertedNode|NodeInverted)\\.csb$");
    const std::string here = __FILE__;
    const std::filesystem::path folder = here.substr(0, here.rfind("/Tests/")) + "/Content/Layouts/Characters/Nodes";
    int pairs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string name = entry.path().filename().string();
        std::smatch match;
        if (!std::regex_match(name, match, inverted))
            continue;
        const std::string mirror = ContentLint::ContentFile("Layouts/Characters/Nodes/" + name);
        const std::string own = ContentLint::ContentFile("Layouts/Characters/Nodes/" + match[1].str() + "Node.csb");
        std::smatch a, b;
        ASSERT_TRUE(std::regex_search(mirror, a, figure)) << name;
        ASSERT_TRUE(std::regex_search(own, b, figure)) << match[1].str() << "Node.csb";
        EXPECT_EQ(a[0].str(), b[0].str()) << name << " shows another picture or size than its own node";
        EXPECT_NE(mirror.find("\"flipX\": true") != std::string::npos, own.find("\"flipX\": true") != std::string::npos)
            << name << " faces the same way as its own node";
        ++pairs;
    }
    EXPECT_GT(pairs, 0);
}
