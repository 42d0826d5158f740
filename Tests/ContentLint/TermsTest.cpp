#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>

#include "ContentLint/ContentLint.h"

// One thing keeps one name in each language: the variants a writer reaches for without thinking
// (a second word for the fen, the American spelling, a turn of speech nobody in this world would
// use) are listed here with the word the table uses instead. A text that tells the player which
// control to press names it by the words on the control, so a label renamed in the layouts' rows
// shows up here as the texts it strands. (A namespace of its own: the folder is built as one unit.)
namespace TermsLint
{
struct SRow
{
    std::string key, note, english, polish;
};

std::vector<SRow> Rows(const std::string& table)
{
    const std::vector<std::vector<std::string>> rows = ContentLint::TableRows(table);
    std::vector<SRow> found;
    if (rows.empty())
        return found;
    auto column = [&](const char* name) {
        const auto& header = rows.front();
        return static_cast<size_t>(std::find(header.begin(), header.end(), name) - header.begin());
    };
    const size_t english = column("ENG");
    const size_t polish = column("POL");
    auto cell = [](const std::vector<std::string>& row, size_t at) { return at < row.size() ? row[at] : std::string(); };
    for (size_t index = 1; index < rows.size(); ++index)
        found.push_back({cell(rows[index], 0), cell(rows[index], 1), cell(rows[index], english),
                         cell(rows[index], polish)});
    return found;
}

// A variant not to use in one language, with what to write instead. `when` (may be empty) limits
// the rule to rows whose English says it, for a word that is right elsewhere (a bog is bagno, the
// fen is not); `prose` limits it to rows that are not names or titles. The patterns are read on the
// UTF-8 bytes: a letter outside ASCII is written out, never inside brackets, and a word's end is
// the look-ahead WORD_END (a \b would also end a word before its Polish letter).
struct STerm
{
    bool polish;
    const char* variant;
    const char* instead;
    const char* when;
    bool prose;
    // Letters every match holds, in lower case: a row without them skips the pattern, which
    // keeps the lint quick over the whole table.
    const char* needle;
};

#define WORD_END "(?=[ .,;:!?{)]|$)"
// The rest of a word after its stem, so that a fault quotes the whole word.
#define WORD_TAIL "[^ .,;:!?{)]*"

const STerm Terms[] = {
    {false, "Sepulchers?\\b|sepulchers?\\b", "sepulchre", "", false, "epulcher"},
    {false, "\\b(P|p)aralyz", "paralyse", "", false, "aralyz"},
    {false, "Merrow inn", "the Merrow Inn", "", false, "merrow inn"},
    {false, "\\blowlands?\\b", "the Lowlands, with a capital", "", false, "lowland"},
    {false, "\\bbraces\\b", "bracers", "", false, "braces"},
    {false, "\\bminutes?\\b", "a turn without clocks, which this world has not", "", false, "minute"},
    {false, "o'clock|\\bclocks?\\b", "a turn without clocks, which this world has not", "", false, "clock"},
    {false, "(P|p)leasure doing business", "a turn of this world's speech", "", false, "doing business"},
    {false, "change of scenery", "a turn of this world's speech", "", false, "scenery"},
    {false, "\\bdo not get to\\b", "a turn of this world's speech", "", false, "get to"},
    {false, "\\bis sort of\\b", "a turn of this world's speech", "", false, "sort of"},
    {false, "\\bokay\\b", "a turn of this world's speech", "", false, "okay"},
    {true, "(O|o)twart\\S* (N|n)auk" WORD_TAIL, "Jawne Nauki", "", false, "otwart"},
    {true, "(Ś|ś)lub(owa|uj)" WORD_TAIL, "przyrzeczenie for a pledge, ślub for a vow", "", false, "lub"},
    {true, "(S|s)zklar(n|ń)" WORD_TAIL, "oranżeria, the buried conservatory", "", false, "zklar"},
    // Every case of mokradło shares its first six letters; the genitive plural drops the ł's vowel
    // (mokradeł), and the locative turns ł to l (mokradle).
    {true, "(M|m)okrad" WORD_TAIL, "moczary, the fen", "", false, "okrad"},
    {true, "\\b(B|b)ag(n|ien)(?!et)" WORD_TAIL, "moczary, the fen", "\\bfens?\\b", false, "bag"},
    // Not "górę": "pod górę" and "w górę" say uphill and upwards, of any slope.
    {true, "\\b(G|g)ór(a|y|ą|o|om|ami|ach)?" WORD_END "|\\b(G|g)ór(z|sk|al)" WORD_TAIL, "wzgórza, the hills",
     "\\bhills?\\b", false, "gór"},
    {true, "(R|r)zeczn\\S* kraj" WORD_TAIL "|\\b(K|k)raj\\S* (nad )?rzek" WORD_TAIL, "kraina rzek, the river country", "", false, "kraj"},
    {true, "(S|s)zar\\S* szat" WORD_TAIL, "szare habity, the grey robes", "", false, " szat"},
    {true, "\\b(L|l)icz(a|u|em|owi|e|ów|om|ami|ach)?" WORD_END, "lisz, the lich", "\\blich", false, "licz"},
    {true, "(B|b)lachar", "kowal, the smith", "", false, "blachar"},
    {true, "\\bodwal", "a turn of this world's speech", "", false, "odwal"},
    {true, "\\bw sumie\\b", "a turn of this world's speech", "", false, "w sumie"},
    {true, "\\b(S|s)zef" WORD_TAIL, "a turn of this world's speech", "", false, "szef"},
    {true, "\\brazem razem\\b", "a turn of this world's speech", "", false, "razem razem"},
    {true, "\\bspoko\\b", "a turn of this world's speech", "", false, "spoko"},
    {true, "\\bokej\\b", "a turn of this world's speech", "", false, "okej"},
    // The fey are elfy (elfi, elfów): an English word left in would never take a case ending.
    {true, "(F|f)aerie", "elfy, elfi, the fey, declined", "", false, "faerie"},
    {true, "(R|r)ytua(ł|l)" WORD_TAIL, "obrzęd, the rite", "", false, "rytua"},
    {true, "\\b(K|k)ub(ek|ka|kiem|ku)" WORD_END, "kielich, the rite's cup", "(C|c)halice|silver cup", false, "kub"},
    {true, "(K|k)ostecz" WORD_TAIL, "kostka życzeń, the wishbone", "", false, "kostecz"},
    {true, "(N|n)ag(i|iego|im|iemu)" WORD_END " relikwiarz" WORD_TAIL, "surowy relikwiarz", "", false, "relikwiarz"},
    {true, "Zasypan\\S* Oranżer" WORD_TAIL, "zasypana oranżeria, in lower case inside prose", "", true, "oranżer"},
    {true, "(W|w)(si|ieś)\\S* na Wzgórz" WORD_TAIL "|(W|w)iosk\\S* na wzgórz" WORD_TAIL, "wieś na wzgórzu, the hilltop village", "",
     false, "na wzgórz"},
    // The healer of the huts is a woman, in the place's name as in its texts.
    {true, "(U|u)zdrowiciel(a|owi|em|u|i)?" WORD_END, "uzdrowicielka, the healer", "(H|h)ealer's (H|h)ut|the healer\\b",
     false, "uzdrowiciel"},
    // The witch's tribute is honey, which a bare miód would make mead.
    {true, "(M|m)i(ó|o)d" WORD_TAIL WORD_END "(?! z barci)", "miód z barci, honey and not mead", "cask of honey|the honey",
     false, "mi"},
    {true, "Żabi\\w* Kr(ó|o)l", "żabi król, in lower case inside prose", "", true, "abi kr"},
    {true, "(R|r)yt\\w* D(ę|ą)b", "ryty dąb, in lower case inside prose", "", true, "ryt"},
    // Gear is sprzęt, as on the button that opens it.
    {true, "(E|e)kwipun" WORD_TAIL, "sprzęt, the gear", "", false, "ekwipun"},
    {true, "(R|r)ynsztun" WORD_TAIL, "sprzęt, the gear", "", false, "rynsztun"},
    // The device has one verb: a mix of no recipe is scalona too, not melted (snow may still melt).
    {true, "\\b(S|s)?(T|t)op(i|ią|ić|ienie)" WORD_END, "scalić, the device's one verb",
     "(A|a)malgamat|\\bfuse|\\bingredient", false, "top"},
    {true, "(P|p)ołącz" WORD_TAIL, "scalić, the device's one verb", "(A|a)malgamat|\\bfuse|\\bingredient", false, "łącz"},
    // A fizzle is a skill that fails to come off, not a blow that misses its mark.
    {true, "(C|c)hyb(i|ia|ią|ię|ił|ien|ion)" WORD_TAIL, "zawieść, zawodność: a fizzle", "(F|f)izzl", false, "chyb"},
    // Every wraith shares the hill wraiths' figure, and they are sisters.
    {true, "(U|u)pi(ó|o)r(?!zyc)" WORD_TAIL, "upiorzyca, the wraith", "(W|w)raith", false, "upi"},
};

#undef WORD_END
#undef WORD_TAIL

// Lower case in ASCII: the Polish letters stay as they are.
std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::vector<std::string> NameFaults(const std::vector<SRow>& rows)
{
    struct SCompiled
    {
        const STerm* term;
        std::regex variant, when;
    };
    std::vector<SCompiled> compiled;
    for (const STerm& term : Terms)
        compiled.push_back({&term, std::regex(term.variant), std::regex(term.when)});
    static const std::regex quotes("„|”|“|«|»");
    std::vector<std::string> faults;
    for (const SRow& row : rows)
    {
        const bool name = row.note.find("name") != std::string::npos || row.note.find("title") != std::string::npos;
        const std::string english = Lower(row.english), polish = Lower(row.polish);
        for (const SCompiled& rule : compiled)
        {
            const std::string& text = rule.term->polish ? row.polish : row.english;
            if ((rule.term->polish ? polish : english).find(rule.term->needle) == std::string::npos)
                continue;
            std::smatch found;
            if ((rule.term->prose && name) || !std::regex_search(text, found, rule.variant) ||
                (*rule.term->when != '\0' && !std::regex_search(row.english, rule.when)))
                continue;
            faults.push_back(row.key + ": " + (rule.term->polish ? "the Polish \"" : "the English \"") + found.str() +
                             "\" (" + rule.term->instead + ")");
        }
        for (const std::string* text : {&row.english, &row.polish})
        {
            // The marks' first bytes first: few rows hold any of them.
            const bool marks = text->find("\xE2\x80") != std::string::npos || text->find("\xC2\xAB") != std::string::npos ||
                               text->find("\xC2\xBB") != std::string::npos;
            if (marks && std::regex_search(*text, quotes))
                faults.push_back(row.key + ": quotation marks (say it without them)");
        }
    }
    return faults;
}

// ---- Controls named by the texts ------------------------------------------------------------------

bool IsLabel(const SRow& row)
{
    return row.key.rfind("LAYOUT_", 0) == 0;
}

bool HoldsWord(const std::string& text, const std::string& word)
{
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
    {
        const size_t end = at + word.size();
        auto letter = [&](size_t i) { return std::isalpha(static_cast<unsigned char>(text[i])) || (text[i] & 0x80); };
        if ((at == 0 || !letter(at - 1)) && (end == text.size() || !letter(end)))
            return true;
    }
    return false;
}

// The texts that tell the player to press a control, and the label row of that control: each names
// it by what the control says, in both languages.
const std::pair<const char*, const char*> NamedControls[] = {
    {"C107Gryphon_BUBBLE_1", "LAYOUT_BAR_GEAR"},   {"QuestEquip_DESC", "LAYOUT_BAR_GEAR"},
    {"TUTORIAL_EQUIPMENT_2", "LAYOUT_BAR_GEAR"},   {"TUTORIAL_SKILLS_5", "LAYOUT_BAR_SKILLS"},
    {"TUTORIAL_VALUABLES_2", "LAYOUT_BAR_BAG"},    {"TUTORIAL_ACHIEVEMENTS_2", "LAYOUT_DEEDS"},
    {"TUTORIAL_ACHIEVEMENTS_5", "LAYOUT_DEEDS"},
};

// A fault per text that names a control by a word no control shows: an English "X button" whose X
// is no label (this button, pointed at, is fine), a Polish "przycisk X" likewise (ten przycisk,
// tym przyciskiem are fine), and a text of the list above without its control's label.
std::vector<std::string> ControlFaults(const std::vector<SRow>& rows)
{
    std::set<std::string> english, polish;
    std::map<std::string, const SRow*> byKey;
    for (const SRow& row : rows)
    {
        byKey[row.key] = &row;
        if (IsLabel(row))
        {
            english.insert(Lower(row.english));
            polish.insert(row.polish);
        }
    }
    static const std::regex englishButton("([A-Za-z]+) buttons?\\b");
    static const std::regex polishButton("(\\S+) (przycisk\\S*)(?: (\\S+))?");
    static const std::set<std::string> pointing = {"this", "that", "a", "the", "each", "every", "one", "any", "which"};
    static const std::set<std::string> pointingPolish = {"ten", "tym", "tego", "temu", "Ten", "Tym", "Tego", "Temu"};
    std::vector<std::string> faults;
    for (const SRow& row : rows)
    {
        if (IsLabel(row))
            continue;
        const bool namesButton = row.english.find("button") != std::string::npos;
        for (std::sregex_iterator it = namesButton ? std::sregex_iterator(row.english.begin(), row.english.end(), englishButton)
                                                   : std::sregex_iterator(),
                                  end;
             it != end; ++it)
        {
            const std::string word = Lower((*it)[1]);
            if (pointing.count(word) == 0 && english.count(word) == 0)
                faults.push_back(row.key + ": the English names the \"" + it->str() + "\", which no control is labelled");
        }
        const bool namesPrzycisk = row.polish.find("przycisk") != std::string::npos;
        for (std::sregex_iterator it = namesPrzycisk ? std::sregex_iterator(row.polish.begin(), row.polish.end(), polishButton)
                                                     : std::sregex_iterator(),
                                  end;
             it != end; ++it)
        {
            std::string next = (*it)[3];
            while (!next.empty() && std::string(".,;:!?").find(next.back()) != std::string::npos)
                next.pop_back();
            if (pointingPolish.count((*it)[1]) == 0 && polish.count(next) == 0)
                faults.push_back(row.key + ": the Polish names the \"" + (*it)[2].str() + " " + next +
                                 "\", which no control is labelled");
        }
    }
    for (const auto& [text, label] : NamedControls)
    {
        const auto row = byKey.find(text);
        const auto control = byKey.find(label);
        if (row == byKey.end() || control == byKey.end())
        {
            faults.push_back(std::string(text) + " or " + label + ": no such row");
            continue;
        }
        if (!HoldsWord(row->second->english, control->second->english))
            faults.push_back(std::string(text) + ": the English does not name its control \"" +
                             control->second->english + "\"");
        if (!HoldsWord(row->second->polish, control->second->polish))
            faults.push_back(std::string(text) + ": the Polish does not name its control \"" +
                             control->second->polish + "\"");
    }
    return faults;
}

// ---- Place names in the case of their own row ----------------------------------------------------

// A Polish word as letters, in lower case, whether it began with a capital and whether it opens a
// sentence (where a capital says nothing of a name). The Polish capitals are the only letters
// outside ASCII the names use.
struct SWord
{
    std::u32string lower;
    bool capital, opens;
};

std::vector<SWord> Words(const std::string& text)
{
    static const std::u32string upper = U"ĄĆĘŁŃÓŚŹŻ", lowerPolish = U"ąćęłńóśźż";
    std::vector<SWord> words;
    std::u32string word;
    bool capital = false, opens = true;
    auto flush = [&] {
        if (!word.empty())
            words.push_back({word, capital, opens});
        if (!word.empty())
            opens = false;
        word.clear();
    };
    for (size_t at = 0; at < text.size();)
    {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t letter = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (size_t i = 1; i < length && at + i < text.size(); ++i)
            letter = (letter << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        at += length;
        const size_t polish = upper.find(letter);
        const bool isUpper = (letter >= U'A' && letter <= U'Z') || polish != std::u32string::npos;
        const bool isLetter = isUpper || (letter >= U'a' && letter <= U'z') || lowerPolish.find(letter) != std::u32string::npos;
        if (!isLetter)
        {
            flush();
            opens = opens || letter == U'.' || letter == U'!' || letter == U'?' || letter == U'{';
            continue;
        }
        if (word.empty())
            capital = isUpper;
        word += polish != std::u32string::npos ? lowerPolish[polish] : isUpper ? letter - U'A' + U'a' : letter;
    }
    flush();
    return words;
}

// The same word in another case: all but its last few letters agree (grobowiec, grobowca,
// grobowcu), and a word of three letters or fewer agrees whole.
bool SameWord(const std::u32string& name, const std::u32string& text)
{
    const size_t stem = name.size() <= 3 ? name.size() : std::max<size_t>(3, name.size() - 3);
    return text.size() >= stem && text.compare(0, stem, name, 0, stem) == 0;
}

// A place whose name is written in sentence case (Skażony grobowiec, Nora wiedźmy) is written so in
// every text that names it: a capital on its later words (Skażonego Grobowca) makes two names of
// one place.
std::vector<std::string> PlaceCaseFaults(const std::vector<SRow>& rows)
{
    std::vector<std::pair<std::string, std::vector<SWord>>> names;
    for (const SRow& row : rows)
        if (row.note == "location name" || row.note == "place name")
        {
            std::vector<SWord> words = Words(row.polish);
            bool sentence = words.size() >= 2;
            for (size_t i = 1; i < words.size(); ++i)
                sentence = sentence && !words[i].capital;
            if (sentence)
                names.emplace_back(row.polish, words);
        }
    std::vector<std::string> faults;
    for (const SRow& row : rows)
    {
        if (row.note.find("name") != std::string::npos)
            continue;
        const std::vector<SWord> text = Words(row.polish);
        for (const auto& [name, words] : names)
            for (size_t at = 0; at + words.size() <= text.size(); ++at)
            {
                bool same = true, capital = false;
                for (size_t i = 0; i < words.size() && same; ++i)
                {
                    same = SameWord(words[i].lower, text[at + i].lower) && (i == 0 || !text[at + i].opens);
                    capital = capital || (i > 0 && text[at + i].capital);
                }
                if (same && capital)
                    faults.push_back(row.key + ": the Polish names " + name + " with capitals its name has not");
            }
    }
    return faults;
}

// Both kinds of a second name: a variant word, and a place written in other capitals.
std::vector<std::string> TermFaults(const std::vector<SRow>& rows)
{
    std::vector<std::string> faults = NameFaults(rows);
    for (const std::string& fault : PlaceCaseFaults(rows))
        faults.push_back(fault);
    return faults;
}
} // namespace TermsLint

// A place keeps one name in its case, too: the texts write it as its own row does.
TEST(ContentLintTerms, EveryRowKeepsOneNameForEachThing)
{
    const std::vector<std::string> faults = TermsLint::TermFaults(TermsLint::Rows(ContentLint::TextTable()));
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

TEST(ContentLintTerms, EveryTextNamesAControlByItsLabel)
{
    const std::vector<std::string> faults = TermsLint::ControlFaults(TermsLint::Rows(ContentLint::TextTable()));
    EXPECT_TRUE(faults.empty()) << ContentLint::Join(faults);
}

// Each rule on a row made to break it, beside the forms it leaves alone: the bog that is no fen,
// the hill's word where the English says mountain, a name that keeps its capitals, a pointed-at
// button and a label named as it reads.
TEST(ContentLintTerms, TheRulesCatchEachFault)
{
    const std::vector<TermsLint::SRow> terms = {
        {"OK", "prose", "Into the bog, by the mountain, to the Lowlands.", "Na bagno, w góry, na Niziny."},
        {"NAME", "enemy name", "Frog King", "Żabi Król"},
        {"EN", "prose", "The lowlands sepulcher, ten minutes later.", "Ok."},
        {"FEN", "prose", "Out of the fen and into the hills.", "Z bagna w góry."},
        {"PL", "prose", "The frog king's grey robes.", "Żabi Król w szarych szatach, „cytat”."},
        // A declined place name with a capital on a later word, in a title too; the name in its own
        // case and another place's Title Case name are left alone.
        {"BlightedSepulcher", "location name", "Blighted Sepulchre", "Skażony grobowiec"},
        {"HallOfVows", "location name", "Hall of Vows", "Sala ślubów"},
        {"HighLake", "location name", "High Lake", "Wysokie Jezioro"},
        {"BAD", "quest description", "", "Zanieś to do Skażonego Grobowca, w Sali Ślubów."},
        {"GOOD", "quest description", "", "W skażonym grobowcu, w Sali ślubów, nad Wysokim Jeziorem."},
        {"TITLE", "quest title", "", "Skażony Grobowiec"},
    };
    EXPECT_EQ(TermsLint::TermFaults(terms),
              (std::vector<std::string>{"EN: the English \"sepulcher\" (sepulchre)",
                                        "EN: the English \"lowlands\" (the Lowlands, with a capital)",
                                        "EN: the English \"minutes\" (a turn without clocks, which this world has not)",
                                        "FEN: the Polish \"bagna\" (moczary, the fen)",
                                        "FEN: the Polish \"góry\" (wzgórza, the hills)",
                                        "PL: the Polish \"szarych szatach\" (szare habity, the grey robes)",
                                        "PL: the Polish \"Żabi Król\" (żabi król, in lower case inside prose)",
                                        "PL: quotation marks (say it without them)",
                                        "BAD: the Polish names Skażony grobowiec with capitals its name has not",
                                        "BAD: the Polish names Sala ślubów with capitals its name has not",
                                        "TITLE: the Polish names Skażony grobowiec with capitals its name has not"}));
    std::vector<TermsLint::SRow> controls = {
        {"LAYOUT_BAR_GEAR", "", "Gear", "Sprzęt"},
        {"LAYOUT_DEEDS", "", "Deeds", "Czyny"},
        {"TUTORIAL_EQUIPMENT_2", "", "This button, Gear, opens it.", "Tym przyciskiem, Sprzęt, otworzysz."},
        {"TUTORIAL_ACHIEVEMENTS_5", "", "See them with the achievements button.",
         "Zobaczysz je pod przyciskiem osiągnięć."},
        {"POINTED", "", "Press the Gear button, or this button.", "Naciśnij przycisk Sprzęt albo ten przycisk."},
    };
    const std::vector<std::string> faults = TermsLint::ControlFaults(controls);
    for (const char* fault :
         {"TUTORIAL_ACHIEVEMENTS_5: the English names the \"achievements button\", which no control is labelled",
          "TUTORIAL_ACHIEVEMENTS_5: the Polish names the \"przyciskiem osiągnięć\", which no control is labelled",
          "TUTORIAL_ACHIEVEMENTS_5: the English does not name its control \"Deeds\"",
          "TUTORIAL_ACHIEVEMENTS_5: the Polish does not name its control \"Czyny\""})
        EXPECT_NE(std::find(faults.begin(), faults.end(), fault), faults.end()) << fault << "\n" << ContentLint::Join(faults);
    for (const std::string& fault : faults)
        EXPECT_EQ(fault.find("POINTED"), std::string::npos) << fault;
    EXPECT_EQ(std::count_if(faults.begin(), faults.end(),
                            [](const std::string& f) { return f.rfind("TUTORIAL_EQUIPMENT_2", 0) == 0; }),
              0);
}

// A forbidden word is caught in every form Polish gives it, the stem's changes included (the
// genitive plural "mokradeł", "bagien" and "szklarń" lose or move a letter), and the words beside
// it that are right are left alone.
TEST(ContentLintTerms, EveryFormOfAWordIsCaught)
{
    const struct
    {
        const char* english;
        std::vector<const char*> caught;
        std::vector<const char*> left;
    } words[] = {
        {"Across the fen.",
         {"mokradło", "mokradła", "mokradłu", "mokradłem", "mokradle", "mokradeł", "mokradłach", "Mokradłami", "mokradłom"},
         {"okradł", "moczarach"}},
        {"Across the fen.", {"bagno", "bagna", "bagnie", "bagnem", "bagnu", "bagien", "bagnach", "bagnami", "bagienny"},
         {"bagnet", "bagaż"}},
        {"Over the hill.", {"Góra", "góry", "górze", "górą", "gór", "górom", "górami", "górach", "górski", "górzysty", "górale"},
         {"wzgórze", "wzgórzach", "pagórek", "pod górę"}},
        {"The lich.", {"licz", "licza", "liczu", "liczem", "liczowi", "licze", "liczów", "liczami", "liczach"}, {"liczę", "liczy", "lisz"}},
        {"A pledge.", {"ślubowanie", "Ślubowania", "ślubuję", "ślubował"}, {"ślub", "lub"}},
        {"The conservatory.", {"szklarnia", "szklarni", "szklarnię", "szklarń"}, {"oranżeria"}},
        {"The boss.", {"szef", "szefie", "szefowie", "szefów", "szefowa"}, {"szeroki"}},
        {"The grey robes.", {"szare szaty", "szarych szat", "szarą szatą"}, {"szare habity"}},
        {"The river country.", {"kraj rzek", "kraju nad rzeką", "rzecznego kraju"}, {"kraina rzek"}},
        {"The Sphinx of Open Teachings.", {"Otwartych Nauk", "Otwarte Nauki", "otwartym naukom"}, {"Jawnych Nauk"}},
        {"The fey.", {"faerie", "Faerie"}, {"elfy", "elfów", "elfia"}},
        {"The rite.", {"rytuał", "rytuału", "Rytuałem", "rytuale"}, {"obrzęd", "obrzędu"}},
        {"A silver cup, the chalice.", {"kubek", "kubka", "kubkiem"}, {"kielich", "kubeł"}},
        {"A gilded wishbone.", {"kosteczka", "kosteczki", "kosteczkę"}, {"kostka", "kostki"}},
        {"The austere reliquary.", {"nagi relikwiarz", "nagim relikwiarzu"}, {"surowy relikwiarz", "nagie ściany"}},
        {"The healer's hut.", {"uzdrowiciel", "uzdrowiciela", "Uzdrowicielowi"}, {"uzdrowicielka", "uzdrowicielce", "uzdrowicielki"}},
        {"A cask of honey.", {"miód", "miodu", "Miodem"}, {"miód z barci", "miodu z barci", "miłość"}},
        {"Your gear.", {"ekwipunek", "ekwipunku", "Rynsztunek", "rynsztunkiem"}, {"sprzęt", "sprzętu"}},
        {"Any other mix melts into an ingredient.", {"topi", "topią", "stopić", "stopienie", "połączyć", "Połączenie"},
         {"scala", "stopień", "topór", "utopić"}},
        {"It fizzles.", {"chybia", "chybić", "chybienia", "Chybiła", "chybiony"}, {"chyba", "zawodzi"}},
        {"A wraith.", {"upiór", "upiora", "Upiory", "upiorów", "upiorem"}, {"upiorzyca", "upiorzyce", "upiorzycami"}},
    };
    for (const auto& word : words)
    {
        for (const char* form : word.caught)
        {
            const std::vector<std::string> faults =
                TermsLint::NameFaults({{"ROW", "prose", word.english, std::string("Tu ") + form + ", tam."}});
            ASSERT_EQ(faults.size(), 1u) << form << "\n" << ContentLint::Join(faults);
            EXPECT_NE(faults.front().find(std::string("\"") + form + "\""), std::string::npos) << faults.front();
        }
        for (const char* form : word.left)
            EXPECT_EQ(TermsLint::NameFaults({{"ROW", "prose", word.english, std::string("Tu ") + form + ", tam."}}),
                      std::vector<std::string>())
                << form;
    }
}
