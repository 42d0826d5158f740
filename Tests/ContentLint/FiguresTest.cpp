#include <filesystem>
#include <set>
#include <regex>
#include <sstream>

#include "ContentLint/ContentLint.h"

// Each character of the story's table against the figure its node shows: what the text says of a
// character's sex, age and people (Content/Story.md's table of characters, its name and its words)
// agrees with what Content/Figures.txt records that the figure is drawn as. A figure's sex or age
// may be unseen (a closed helm, a ghost), which no text contradicts. Story.md's table of faces adds
// what each person must be seen as (an innkeeper who was a soldier, a crow, a sphinx) and the traits
// the text leans on, held to the kinds and traits the figure's line records, in talk and in fight.
namespace FiguresLint
{
struct SCharacter
{
    std::string key, name, who;
};

struct STraits
{
    std::string sex, age, people;
    std::set<std::string> kinds, marks;
};

// A row of the table of faces: "| Figure of | Shown as | Traits | Fights as |", a character's script
// or a story foe's, the kind it must be seen as, the traits it must show, and the foes it is fought as.
struct SFace
{
    std::string key, kind;
    std::vector<std::string> marks, fights;
};

// The words of a cell cut by commas, "-" for none.
std::vector<std::string> Words(const std::string& cell)
{
    std::vector<std::string> words;
    std::istringstream parts(cell);
    for (std::string part; std::getline(parts, part, ',');)
    {
        const size_t first = part.find_first_not_of(' ');
        const size_t last = part.find_last_not_of(' ');
        if (first != std::string::npos && part.substr(first, last - first + 1) != "-")
            words.push_back(part.substr(first, last - first + 1));
    }
    return words;
}

// The rows of a markdown table whose header starts so, each as its cells.
std::vector<std::vector<std::string>> TableCells(const std::string& text, const std::string& header)
{
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    bool inTable = false;
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind(header, 0) == 0)
        {
            inTable = true;
            continue;
        }
        if (inTable && line.rfind("|", 0) != 0)
            break;
        if (!inTable || line.rfind("|---", 0) == 0)
            continue;
        std::vector<std::string> cells;
        std::istringstream parts(line.substr(1));
        for (std::string cell; std::getline(parts, cell, '|');)
        {
            const size_t first = cell.find_first_not_of(' ');
            const size_t last = cell.find_last_not_of(' ');
            cells.push_back(first == std::string::npos ? std::string() : cell.substr(first, last - first + 1));
        }
        rows.push_back(cells);
    }
    return rows;
}

// The rows of the table of characters: "| Key | Name shown | Who, and voice | ...".
std::vector<SCharacter> Characters(const std::string& story)
{
    std::vector<SCharacter> found;
    for (const std::vector<std::string>& cells : TableCells(story, "| Key | Name shown |"))
        if (cells.size() >= 3)
            found.push_back({cells[0], cells[1], cells[2]});
    return found;
}

std::vector<SFace> Faces(const std::string& story)
{
    std::vector<SFace> faces;
    for (const std::vector<std::string>& cells : TableCells(story, "| Figure of | Shown as |"))
        if (cells.size() >= 4)
            faces.push_back({cells[0], cells[1], Words(cells[2]), Words(cells[3])});
    return faces;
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
        if (fields.size() >= 6)
        {
            const std::vector<std::string> kinds = Words(fields[4]), marks = Words(fields[5]);
            traits[fields[0]] = {fields[1], fields[2], fields[3], {kinds.begin(), kinds.end()}, {marks.begin(), marks.end()}};
        }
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

std::string FoeScript(const std::string& name)
{
    return name == "Enemy" ? ContentLint::ContentFile("Scripts/BaseClasses/Enemy.lua")
                           : ContentLint::ContentFile("Scripts/Enemies/" + name + ".lua");
}

// A foe and the families it is made from (the script each is made from), down to the plain foe.
std::vector<std::string> Lineage(const std::string& key)
{
    static const std::regex family("(^|\\n)\\w+ = (\\w+):New");
    std::vector<std::string> names;
    std::smatch found;
    for (std::string name = key; !name.empty();)
    {
        names.push_back(name);
        const std::string script = FoeScript(name);
        name = name != "Enemy" && std::regex_search(script, found, family) ? found[2].str() : std::string();
    }
    return names;
}

// The figure a foe's node shows: the node its script names, or its nearest family's.
std::string FigureOfFoe(const std::string& key)
{
    static const std::regex node("GUINode = \"(\\w+)\"");
    static const std::regex texture("\"texture\": \"Characters/Figures/(\\w+)\\.png\"");
    std::smatch found;
    for (const std::string& name : Lineage(key))
    {
        const std::string script = FoeScript(name);
        if (std::regex_search(script, found, node))
        {
            const std::string layout = ContentLint::ContentFile("Layouts/Characters/Nodes/" + found[1].str() + ".csb");
            return std::regex_search(layout, found, texture) ? found[1].str() : std::string();
        }
    }
    return std::string();
}

// How a figure is made (its picture and conversion in Content/Assets.manifest): two figures made
// alike are one face.
std::string MakingOf(const std::string& figure)
{
    return ContentLint::AssetMaking("Characters/Figures/" + figure + ".png");
}

// The picture a figure is made from, whatever its tints and fades.
std::string PictureOf(const std::string& figure)
{
    return ContentLint::AssetPicture("Characters/Figures/" + figure + ".png");
}

// Whether two name keys are one person's: the same key, or one the other's as a stranger or a voice.
bool OnePerson(const std::string& a, const std::string& b)
{
    for (const char* form : {"", "Stranger", "VoiceOf"})
        if (a == form + b || b == form + a)
            return true;
    return false;
}

// "" when the figure is seen as the face's kind and shows its traits, else what is missing.
std::string Unseen(const SFace& face, const STraits& traits)
{
    std::string faults;
    auto fault = [&faults](const std::string& what) { faults += (faults.empty() ? "" : "; ") + what; };
    if (!traits.kinds.count(face.kind))
        fault("the text makes a " + face.kind + " of it, the figure is not");
    for (const std::string& mark : face.marks)
        if (!traits.marks.count(mark))
            fault("the text gives it " + mark + ", the figure does not show it");
    return faults;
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
    if (Says(text, "young|youngster|little|boy|girl|lad|thirteen|fourteen|fifteen") && traits.age != "young" &&
        traits.age != "child" && traits.age != "unseen")
        fault("the text says young, the figure is " + traits.age);
    // A youth's figure reads older than a child's years.
    if (Says(text, "aged (one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve)") && traits.age != "child" &&
        traits.age != "unseen")
        fault("the text says a child, the figure is " + traits.age);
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

// Each row of the table of faces against its figure, and against the figure of each foe it is fought
// as: one person keeps one picture from talk to fight. Every character has its row.
TEST(ContentLintFigures, EveryFaceShowsWhatItsTextSees)
{
    const std::string story = ContentLint::ContentFile("Story.md");
    const std::vector<FiguresLint::SFace> faces = FiguresLint::Faces(story);
    const std::map<std::string, FiguresLint::STraits> traits = FiguresLint::Traits(ContentLint::ContentFile("Figures.txt"));
    std::map<std::string, FiguresLint::SCharacter> characters;
    for (const FiguresLint::SCharacter& character : FiguresLint::Characters(story))
        characters[character.key] = character;
    ASSERT_GT(faces.size(), 40u) << "the table of faces was not found in Content/Story.md";
    std::vector<std::string> faults;
    std::set<std::string> faced;
    int uses = 0, wrongUses = 0;
    auto hold = [&](const FiguresLint::SFace& face, const std::string& figure, const std::string& as) {
        ++uses;
        const auto row = traits.find(figure);
        std::string off;
        if (figure.empty())
            off = "no node with a figure";
        else if (row == traits.end())
            off = "its figure has no row in Content/Figures.txt";
        else
        {
            off = FiguresLint::Unseen(face, row->second);
            const auto character = characters.find(face.key);
            if (character != characters.end() && !as.empty())
                if (const std::string more = FiguresLint::Disagreement(character->second, row->second); !more.empty())
                    off += (off.empty() ? "" : "; ") + more;
        }
        if (off.empty())
            return;
        ++wrongUses;
        faults.push_back(face.key + as + " (" + figure + "): " + off);
    };
    for (const FiguresLint::SFace& face : faces)
    {
        faced.insert(face.key);
        const bool character = !ContentLint::ContentFile("Scripts/Characters/" + face.key + ".lua").empty();
        const std::string figure = character ? FiguresLint::FigureOf(face.key) : FiguresLint::FigureOfFoe(face.key);
        hold(face, figure, "");
        for (const std::string& foe : face.fights)
        {
            const std::string fought = FiguresLint::FigureOfFoe(foe);
            hold(face, fought, " fought as " + foe);
            if (!fought.empty() && FiguresLint::PictureOf(fought) != FiguresLint::PictureOf(figure))
            {
                ++wrongUses;
                faults.push_back(face.key + " fought as " + foe + ": another picture (" + FiguresLint::PictureOf(fought) +
                                 ") than in talk (" + FiguresLint::PictureOf(figure) + ")");
            }
        }
    }
    for (const auto& [key, character] : characters)
        if (!faced.count(key))
            faults.push_back(key + ": no row in Content/Story.md's table of faces");
    EXPECT_TRUE(faults.empty()) << wrongUses << " of " << uses << " figure uses fault their text:\n"
                                << ContentLint::Join(faults);
}

namespace FiguresLint
{
// Whether a character's column of scenes names a scene ("C528", or "C528Besieged2" cut to its tag):
// by its tag, inside a run ("C102 to C112", "P01 to P03") or a chapter's ("chapters 2 to 5",
// "chapters 4, 5", "chapter 6" for the C scenes of those chapters), or "every chapter".
bool NamesScene(const std::string& column, const std::string& tag)
{
    static const std::regex chapters("chapters? (\\d)(?: to (\\d))?");
    static const std::regex run("([CPE])(\\d+)[AB]? to [CPE]?(\\d+)");
    static const std::regex bare(" ?(\\d)");
    if (column.find("every chapter") != std::string::npos)
        return true;
    const int number = std::stoi(tag.substr(1, 3));
    bool inChapters = false;
    std::istringstream parts(column);
    for (std::string part; std::getline(parts, part, ',');)
    {
        std::smatch found;
        if (std::regex_search(part, found, chapters) || (inChapters && std::regex_match(part, found, bare)))
        {
            inChapters = true;
            const int first = std::stoi(found[1]);
            const int last = found.size() > 2 && found[2].matched ? std::stoi(found[2]) : first;
            if (tag[0] == 'C' && first <= number / 100 && number / 100 <= last)
                return true;
            continue;
        }
        inChapters = false;
        if (std::regex_search(part, found, run) && found[1].str()[0] == tag[0] && std::stoi(found[2]) <= number &&
            number <= std::stoi(found[3]))
            return true;
        if (std::regex_search(part, std::regex("\\b" + tag + "\\b")))
            return true;
    }
    return false;
}
} // namespace FiguresLint

// Each character's row in the story's table of characters names every scene it speaks in, so that the
// bible tells where a person is met.
TEST(ContentLintFigures, EachCharacterNamesTheScenesItSpeaksIn)
{
    static const std::regex speaker("PushText\\(\"(\\w+)\"");
    static const std::regex tagOf("^([CPE]\\d+(?:[AB](?=[A-Z]))?)");
    std::map<std::string, std::string> scenes;
    for (const std::vector<std::string>& cells : FiguresLint::TableCells(ContentLint::ContentFile("Story.md"), "| Key | Name shown |"))
        if (cells.size() >= 4)
            scenes[cells[0]] = cells[3];
    ASSERT_GT(scenes.size(), 40u) << "the table of characters was not found in Content/Story.md";
    const std::string here = __FILE__;
    std::vector<std::string> faults;
    for (const auto& entry :
         std::filesystem::directory_iterator(here.substr(0, here.rfind("/Tests/")) + "/Content/Scripts/Dialogues"))
    {
        const std::string scene = entry.path().stem().string();
        std::smatch tag;
        if (!std::regex_search(scene, tag, tagOf))
            continue;
        const std::string script = ContentLint::ContentFile("Scripts/Dialogues/" + entry.path().filename().string());
        std::set<std::string> speakers;
        for (std::sregex_iterator it(script.begin(), script.end(), speaker), end; it != end; ++it)
            speakers.insert((*it)[1]);
        for (const std::string& key : speakers)
            if (scenes.count(key) && !FiguresLint::NamesScene(scenes[key], tag[1]))
                faults.push_back(key + " speaks in " + scene + ", which its row does not name");
    }
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

// The column's forms, each on a scene it names and one it does not.
TEST(ContentLintFigures, AColumnOfScenesNamesItsRunsAndChapters)
{
    const struct
    {
        const char* column;
        const char* named;
        const char* other;
    } cases[] = {
        {"C415, C430, C526, C532", "C430", "C528"},
        {"C102 to C112, C620 to C626, E08", "C110", "C113"},
        {"P01 to P03; a memory in C601", "P02", "P04"},
        {"chapters 2 to 5", "C533", "C601"},
        {"chapters 4, 5, E06, E07", "C512", "E05"},
        {"C203, C204, C532, chapter 6", "C618", "C533"},
        {"C310A", "C310A", "C310B"},
        {"every chapter from 1", "E08", ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(FiguresLint::NamesScene(c.column, c.named)) << c.column << " / " << c.named;
        if (*c.other != '\0')
            EXPECT_FALSE(FiguresLint::NamesScene(c.column, c.other)) << c.column << " / " << c.other;
    }
}

// Two people never share one face: the characters whose figures are made alike are forms of one
// person, under one name key (Estie and EstieInverted) or under its stranger's or its unseen voice's
// (StrangerBascaru, VoiceOfCasparos).
TEST(ContentLintFigures, EachPersonHasAFaceOfItsOwn)
{
    static const std::regex name("CharacterName = \"(\\w+)\"");
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> faces;
    for (const FiguresLint::SCharacter& character : FiguresLint::Characters(ContentLint::ContentFile("Story.md")))
    {
        const std::string script = ContentLint::ContentFile("Scripts/Characters/" + character.key + ".lua");
        std::smatch found;
        const std::string shown = std::regex_search(script, found, name) ? found[1].str() : character.key;
        faces[FiguresLint::MakingOf(FiguresLint::FigureOf(character.key))].push_back({character.key, shown});
    }
    std::vector<std::string> faults;
    for (const auto& [making, people] : faces)
        for (size_t a = 0; a < people.size(); ++a)
            for (size_t b = a + 1; b < people.size(); ++b)
                if (!FiguresLint::OnePerson(people[a].second, people[b].second))
                    faults.push_back(people[a].first + " and " + people[b].first + " share one face (" + making + ")");
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

namespace FiguresLint
{
// A person the story sets apart does not wear the face of a foe family the road throws at the hero
// (the player would meet the Wicked Spirit again in every specter); a character may share the face
// of the foes it is fought as, or, when it is one of a family, that family's. The talking brigand is
// one of the road's bandits, and the hill wraiths are sisters of every wraith fought.
const std::map<std::string, std::string> OneOfAFamily = {{"Brigand1", "Bandit"}, {"Wraith1", "Wraith"}};

std::vector<std::string> FoeFaceFaults(const std::vector<SCharacter>& characters, const std::vector<SFace>& faces,
                                       const std::map<std::string, std::string>& foeMakings)
{
    static const std::regex name("CharacterName = \"(\\w+)\"");
    std::map<std::string, std::string> shown;
    for (const SCharacter& character : characters)
    {
        std::smatch found;
        const std::string script = ContentLint::ContentFile("Scripts/Characters/" + character.key + ".lua");
        shown[character.key] = std::regex_search(script, found, name) ? found[1].str() : character.key;
    }
    std::vector<std::string> faults;
    for (const SCharacter& character : characters)
    {
        const std::string making = MakingOf(FigureOf(character.key));
        for (const auto& [foe, foeMaking] : foeMakings)
        {
            if (making.empty() || foeMaking != making)
                continue;
            bool fine = false;
            for (const SFace& face : faces)
                fine = fine || (shown.count(face.key) && OnePerson(shown[face.key], shown[character.key]) &&
                                std::find(face.fights.begin(), face.fights.end(), foe) != face.fights.end());
            const auto family = OneOfAFamily.find(character.key);
            const std::vector<std::string> lineage = Lineage(foe);
            fine = fine || (family != OneOfAFamily.end() &&
                            std::find(lineage.begin(), lineage.end(), family->second) != lineage.end());
            if (!fine)
                faults.push_back(character.key + " wears the face of the foe " + foe);
        }
    }
    return faults;
}

// Each foe's figure, as its making.
std::map<std::string, std::string> FoeMakings()
{
    const std::string here = __FILE__;
    std::map<std::string, std::string> makings;
    for (const auto& entry : std::filesystem::directory_iterator(here.substr(0, here.rfind("/Tests/")) + "/Content/Scripts/Enemies"))
        makings[entry.path().stem().string()] = MakingOf(FigureOfFoe(entry.path().stem().string()));
    return makings;
}
} // namespace FiguresLint

TEST(ContentLintFigures, NoPersonWearsAFoeFamilysFace)
{
    const std::string story = ContentLint::ContentFile("Story.md");
    const std::vector<std::string> faults =
        FiguresLint::FoeFaceFaults(FiguresLint::Characters(story), FiguresLint::Faces(story), FiguresLint::FoeMakings());
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

// On foes given made-up faces: a sister of the sanctuary wearing a specter's face is told, the
// talking brigand among his own family is not, nor a character among the foes it is fought as.
TEST(ContentLintFigures, AFoeFamilysFaceOnAPersonIsTold)
{
    const std::string story = ContentLint::ContentFile("Story.md");
    auto making = [](const char* key) { return FiguresLint::MakingOf(FiguresLint::FigureOf(key)); };
    const std::map<std::string, std::string> foes = {
        {"RavenousSpecter", making("Sethna")}, {"SeasonedBrigand", making("Brigand1")}, {"UrtanaTheWitch", making("Urtana")}};
    EXPECT_EQ(FiguresLint::FoeFaceFaults(FiguresLint::Characters(story), FiguresLint::Faces(story), foes),
              std::vector<std::string>{"Sethna wears the face of the foe RavenousSpecter"});
}

// A merchant is one person on the road's card and at the counter: its card shows the figure its
// screen shows.
TEST(ContentLintFigures, EachMerchantsCardShowsItsOwnFigure)
{
    static const std::regex node("GUINode = \"(\\w+)\"");
    static const std::regex card("IconNode = \"(\\w+)\"");
    static const std::regex texture("\"texture\": \"([^\"]+)\"");
    const std::string here = __FILE__;
    const std::filesystem::path folder = here.substr(0, here.rfind("/Tests/")) + "/Content/Scripts/Merchants";
    std::vector<std::string> faults;
    int merchants = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        const std::string script = ContentLint::ContentFile("Scripts/Merchants/" + entry.path().filename().string());
        std::smatch screenNode, cardNode, screen, shown;
        if (!std::regex_search(script, screenNode, node) || !std::regex_search(script, cardNode, card))
            continue;
        ++merchants;
        const std::string screenLayout = ContentLint::ContentFile("Layouts/Characters/Nodes/" + screenNode[1].str() + ".csb");
        const std::string cardLayout = ContentLint::ContentFile("Layouts/Places/Nodes/" + cardNode[1].str() + ".csb");
        if (!std::regex_search(screenLayout, screen, texture) || !std::regex_search(cardLayout, shown, texture))
            faults.push_back(entry.path().stem().string() + ": a node without a picture");
        else if (screen[1].str() != shown[1].str())
            faults.push_back(entry.path().stem().string() + ": its card shows " + shown[1].str() + ", its screen " + screen[1].str());
    }
    EXPECT_GT(merchants, 5);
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
        {{"Healer", "Healer", "old healer of the Wastes, a woman; gentle"}, {"man", "young", "human", {}, {}},
         "the text makes a woman of the character, the figure is a man; the text says old, the figure is young"},
        {{"Boy", "Ansel", "Estie's little brother, an acolyte"}, {"woman", "grown", "human", {}, {}},
         "the text makes a man of the character, the figure is a woman; the text says young, the figure is grown"},
        {{"Boy", "Ansel", "Estie's little brother, aged nine"}, {"man", "young", "human", {}, {}},
         "the text says a child, the figure is young"},
        {{"Boy", "Ansel", "Estie's little brother, aged fourteen"}, {"man", "grown", "human", {}, {}},
         "the text says young, the figure is grown"},
        {{"Boy", "Ansel", "Estie's little brother, aged fourteen"}, {"man", "young", "human", {}, {}}, ""},
        {{"Nun", "Sister Sethna", "a sister of the sanctuary"}, {"woman", "young", "fey", {}, {}},
         "the figure is fey, the text does not say so"},
        {{"Hunter", "Fey Huntsman", "a fey huntsman"}, {"man", "grown", "human", {}, {}}, "the text says fey, the figure is human"},
        {{"Elder", "Yasna", "elder of the mountain village, a woman"}, {"woman", "old", "human", {}, {}}, ""},
        {{"Knight", "Stranger", "Vrasuga before she gives her name"}, {"unseen", "unseen", "human", {}, {}}, ""},
        {{"Deserter", "Bandit Chief", "a deserter of the Lady's guard"}, {"man", "grown", "human", {}, {}}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FiguresLint::Disagreement(c.character, c.traits), c.fault) << c.character.key;
}

// A kind or a trait the text leans on and the figure lacks is told; what the figure shows beyond it
// is no fault.
TEST(ContentLintFigures, EachUnseenKindOrTraitIsTold)
{
    const struct
    {
        FiguresLint::SFace face;
        FiguresLint::STraits traits;
        const char* fault;
    } cases[] = {
        {{"Innkeeper", "soldier", {}, {}}, {"man", "grown", "human", {"peasant", "farmhand"}, {"pitchfork"}},
         "the text makes a soldier of it, the figure is not"},
        {{"Captain", "captain", {"antlers"}, {}}, {"man", "grown", "fey", {"captain", "fey"}, {"sword"}},
         "the text gives it antlers, the figure does not show it"},
        {{"Warlord", "warlord", {"on foot", "shadow"}, {}}, {"unseen", "unseen", "human", {"knight"}, {"rider", "shadow"}},
         "the text makes a warlord of it, the figure is not; the text gives it on foot, the figure does not show it"},
        {{"Crow", "crow", {"black"}, {}}, {"unseen", "unseen", "beast", {"bird", "crow"}, {"black", "wings"}}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FiguresLint::Unseen(c.face, c.traits), c.fault) << c.face.key;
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
