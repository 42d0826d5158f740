/*
 * Builds an item's description as a title above a list of lines, each cloned from one of three
 * hidden template entries. Init finds the list and the templates and creates the title label. Set
 * then writes the title and pushes status lines, bonuses and the description text, with PushStat
 * formatting the bonuses and PushInfo adding every line to the list. Set only appends, so Clear
 * has to come first when an earlier item's lines should go.
 */
#include "GUI/Widgets/ItemDescriptionWidget.h"

#include "Game/Item.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"
#include "cocos2d.h"

const char* const CItemDescriptionWidget::LAYOUT_FILE = "Widgets/ItemDescriptionWidget.csb";

namespace {
// The localised name whose stat reads the other way round: less is better.
const char* const FIZZLE_CHANCE_TEXT = "Fizzle Chance";

// One bonus line an item may carry: its field, the key of its name and whether it is a percentage.
struct SStatLine
{
    // Points to a non-const member function, so a getter made const would no longer fit the
    // tables.
    int (CItem::*getter)();
    const char* key;
    bool percent;
};

// The damage bonuses and the fizzle chance, in the order their lines appear.
const SStatLine DAMAGE_LINES[] = {
    {&CItem::GetFortitudeDamage, "FortitudeDamage", false},
    {&CItem::GetDefenseDamage, "DefenseDamage", false},
    {&CItem::GetWillpowerDamage, "WillpowerDamage", false},
    {&CItem::GetFizzleChance, "FizzleChance", true},
};

// The three stats, shown as one "all stats" line when they are equal.
const SStatLine STAT_LINES[] = {
    {&CItem::GetFortitude, "Fortitude", false},
    {&CItem::GetDefense, "Defense", false},
    {&CItem::GetWillpower, "Willpower", false},
};

// Whether a bonus belongs to the favourable (sign 1) or the unfavourable (sign -1) lines.
bool HasSign(int value, int sign)
{
    // Zero has neither sign, so a bonus of 0 gets no line in either pass.
    return sign > 0 ? value > 0 : value < 0;
}

std::string Text(const char* key)
{
    return CLocalizationSystem::GetInstance()->Get(key);
}
} // namespace

CItemDescriptionWidget::CItemDescriptionWidget()
    : CWidget(LAYOUT_FILE, false)
    , _list(nullptr)
    , _title(nullptr)
    , _defaultEntry(nullptr)
    , _cursedEntry(nullptr)
    , _descriptionEntry(nullptr)
    , _statLineCount(0)
{
}

void CItemDescriptionWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    InitTitle();
    _list = dynamic_cast<cocos2d::ui::ListView*>(GetChildByName("ListView"));
    if (_list != nullptr)
    {
        _list->setScrollBarEnabled(false);
        _list->setClippingEnabled(true);
    }
    // Holds the addresses of the fields, so the loop fills the members themselves. This array, the
    // names and the count of 3 must stay in step. The templates are only hidden, since PushInfo
    // clones them later.
    cocos2d::ui::Widget** templates[] = {&_defaultEntry, &_cursedEntry, &_descriptionEntry};
    const char* const names[] = {"DefaultEntry", "CursedEntry", "Description"};
    for (int i = 0; i < 3; ++i)
    {
        *templates[i] = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName(names[i]));
        if (*templates[i] != nullptr)
        {
            (*templates[i])->setVisible(false);
        }
    }
}

void CItemDescriptionWidget::InitTitle()
{
    cocos2d::ui::Text* titleText = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Title"));
    if (titleText == nullptr)
    {
        return;
    }
    _title = TextTools::CreateWithTextWidget(titleText, true);
    if (_title != nullptr)
    {
        // Remembered so that SetTitle can start from the full size every time.
        _titleSize = TextTools::GetBaseSize(_title);
    }
    SetTitle(std::string());
}

// Gives null for a template the layout lacks, and PushInfo then drops the line.
cocos2d::ui::Widget* CItemDescriptionWidget::GetTemplate(EEntryType type) const
{
    switch (type)
    {
    case ENTRY_DEFAULT:
        return _defaultEntry;
    case ENTRY_CURSED:
        return _cursedEntry;
    case ENTRY_DESCRIPTION:
        return _descriptionEntry;
    }
    return nullptr;
}

void CItemDescriptionWidget::Clear()
{
    if (_list != nullptr)
    {
        _list->removeAllItems();
    }
}

void CItemDescriptionWidget::PushInfo(const std::string& text, EEntryType type)
{
    cocos2d::ui::Widget* entryTemplate = GetTemplate(type);
    if (entryTemplate == nullptr || _list == nullptr)
    {
        return;
    }
    cocos2d::ui::Widget* line = entryTemplate->clone();
    // A template that is not a text node is still cloned and added, but without the text.
    if (cocos2d::ui::Text* lineText = dynamic_cast<cocos2d::ui::Text*>(line))
    {
        SetTextWrapped(lineText, text);
    }
    // The clone copies the template's hidden state, so it has to be made visible.
    line->setVisible(true);
    _list->pushBackCustomItem(line);
}

// The minus sign comes from the number itself and only the plus is added: 5 with "Defense" becomes
// "+5 Defense" in the default entry, and -3 becomes "-3 Defense" in the cursed one.
void CItemDescriptionWidget::PushStat(int value, const std::string& name, bool percent)
{
    ++_statLineCount;
    std::string line = value > 0 ? "+" : "";
    line += std::to_string(value);
    if (percent)
    {
        line += "%";
    }
    line += " " + name;
    const bool favourable = name == FIZZLE_CHANCE_TEXT ? value <= 0 : value > 0;
    PushInfo(line, favourable ? ENTRY_DEFAULT : ENTRY_CURSED);
}

void CItemDescriptionWidget::SetTitle(const std::string& text)
{
    if (_title != nullptr)
    {
        // A long name is set smaller, on the lines of its box, clear of the entries below it.
        cocos2d::TTFConfig config = _title->getTTFConfig();
        // Back to the full size first; otherwise a short name would inherit the reduced size of a
        // long one before it. The fitting comes last because it has to work on the new text.
        config.fontSize = _titleSize;
        _title->setTTFConfig(config);
        _title->setString(text);
        ShrinkToBox(_title, 0.7f * _titleSize);
    }
}

// Stats of 2, 2 and 2 give true and the value 2, while 2, 2 and 3 give false and 0. Three zeros
// also count as equal, but Set then shows no stat line, as 0 has no sign.
bool CItemDescriptionWidget::ItemStatsEqual(CItem* item, int& value)
{
    const int fortitude = item->GetFortitude();
    if (fortitude == item->GetDefense() && fortitude == item->GetWillpower())
    {
        value = fortitude;
        return true;
    }
    value = 0;
    return false;
}

// A null item leaves the title and the list as they are.
void CItemDescriptionWidget::Set(CItem* item)
{
    if (item == nullptr)
    {
        return;
    }
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    SetTitle(texts->Get(item->GetName().c_str()));
    // Only PushStat raises this count; the cursed, restorative and rank lines do not. It decides
    // below whether the description starts with a line break.
    _statLineCount = 0;

    if (item->GetCursed())
    {
        PushInfo(Text("ITEM_CURSED"), ENTRY_CURSED);
    }
    if (item->GetRestorative())
    {
        PushInfo(Text("ITEM_RESTORATIVE"), ENTRY_DEFAULT);
    }
    const int rank = item->GetRank();
    if (rank > 0)
    {
        PushInfo(texts->Get("ITEM_RANK", std::to_string(rank)), ENTRY_DEFAULT);
    }

    int allStats = 0;
    const bool statsEqual = ItemStatsEqual(item, allStats);
    // Favourable lines first, then unfavourable ones, each in the same order.
    for (const int sign : {1, -1})
    {
        for (const SStatLine& stat : DAMAGE_LINES)
        {
            const int value = (item->*stat.getter)();
            if (HasSign(value, sign))
            {
                PushStat(value, Text(stat.key), stat.percent);
            }
        }
        if (statsEqual)
        {
            if (HasSign(allStats, sign))
            {
                PushStat(allStats, Text("ALL_STATS"), false);
            }
            // The shared line stands for all three stats, so the single ones are skipped even in
            // the pass where its sign did not match.
            continue;
        }
        for (const SStatLine& stat : STAT_LINES)
        {
            const int value = (item->*stat.getter)();
            if (HasSign(value, sign))
            {
                PushStat(value, Text(stat.key), stat.percent);
            }
        }
    }

    // "{0}" in a description is where it breaks into paragraphs.
    std::string description = _statLineCount > 0 ? "\n" : "";
    // An item with a rank but no bonuses gets no leading break, since the count is still 0.
    description += texts->Get(item->GetDescription().c_str(), "\n\n");
    PushInfo(description, ENTRY_DESCRIPTION);
}
