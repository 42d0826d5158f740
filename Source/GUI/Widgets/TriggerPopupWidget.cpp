/*
 * Fills a reusable popup with the icon, title and signed stat numbers of whatever triggered, then
 * lets it open and close by itself. ShowItem and ShowEffect lock the encounter event queue, fill
 * the nodes and call the base show; the end of the show animation starts the hide, and the end of
 * the hide unlocks the queue. The node pointers are looked up once in Init, may be null, and are
 * checked before use.
 */
#include "GUI/Widgets/TriggerPopupWidget.h"

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Game/Effect.h"
#include "Game/Item.h"
#include "GUI/Widgets/ItemSlot.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Node.h"
#include "UI/ImageView.h"
#include "UI/Text.h"

const char* const CTriggerPopupWidget::LAYOUT_FILE = "Widgets/TriggerPopupWidget.csb";

namespace {

CEventSystemBase* EncounterQueue()
{
    return CEventSystem<CEncounterEventSystem>::GetInstance();
}

void SetNodeVisible(cocos2d::Node* node, bool visible)
{
    if (node != nullptr)
        node->setVisible(visible);
}

void SetText(cocos2d::ui::Text* label, const std::string& text)
{
    if (label != nullptr)
        label->setString(text);
}

std::string NumberText(int value)
{
    std::ostringstream stream;
    ComposeNumberText(stream, value);
    return stream.str();
}

// The title: the key's text, or the object's own name when no key is given.
std::string Title(const std::string& titleKey, const std::string& name)
{
    return CLocalizationSystem::GetInstance()->Get((titleKey.empty() ? name : titleKey).c_str());
}

// A null parent gives null, so one missing node makes the lookups below it null as well. A node of
// another type also comes back as null.
template <class T>
T* Child(cocos2d::Node* parent, const char* name)
{
    return parent != nullptr ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

} // namespace

void ComposeNumberText(std::ostringstream& stream, int value)
{
    if (value > 0)
        stream << '+';
    stream << value;
}

// Passes false for modal, so CWidget::OnShow takes no locks and the popup handles its single lock
// itself.
CTriggerPopupWidget::CTriggerPopupWidget()
    : CWidget(LAYOUT_FILE, false)
    , _singleStatKind(STAT_NONE)
    , _singleStatValue(NO_VALUE)
    , _textBubble(nullptr)
    , _damageNumbers(nullptr)
    , _multipleStats(nullptr)
    , _centerLabel(nullptr)
    , _topLabel(nullptr)
    , _singleStatLabel(nullptr)
    , _fortitudeLabel(nullptr)
    , _defenseLabel(nullptr)
    , _willpowerLabel(nullptr)
    , _skillIcon(nullptr)
    , _itemSlot(nullptr)
{
}

CTriggerPopupWidget::~CTriggerPopupWidget() = default;

void CTriggerPopupWidget::Init(cocos2d::Node* node)
{
    // The base call sets the root that the lookups start from. After it the order runs from the
    // bubble down, since each lookup needs its parent's pointer.
    CWidget::Init(node);
    _textBubble = GetChildByName("TextBubble");
    _skillIcon = dynamic_cast<cocos2d::ui::ImageView*>(GetChildByName("SkillIcon"));
    _damageNumbers = Child<cocos2d::Node>(_textBubble, "DamageNumbers");
    _centerLabel = Child<cocos2d::ui::Text>(_textBubble, "CenterLabel");
    _topLabel = Child<cocos2d::ui::Text>(_textBubble, "TopLabel");
    _multipleStats = Child<cocos2d::Node>(_damageNumbers, "MultipleStats");
    _singleStatLabel = Child<cocos2d::ui::Text>(_damageNumbers, "SingleStat");
    _fortitudeLabel = Child<cocos2d::ui::Text>(_multipleStats, "FortLabel");
    _defenseLabel = Child<cocos2d::ui::Text>(_multipleStats, "DefLabel");
    _willpowerLabel = Child<cocos2d::ui::Text>(_multipleStats, "WpLabel");
}

// A parent that shows reaches this through ParentShow, and the empty body keeps the popup closed
// then. The two opening methods name CWidget::Show outright to get past it.
void CTriggerPopupWidget::Show()
{
}

void CTriggerPopupWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _itemSlot = RegisterChild<CItemSlot>("ItemSlot");
}

// The base call comes first because Hide starts its transition only from the shown state. While a
// child still animates that state is not reached, and the child's end brings control here again.
void CTriggerPopupWidget::OnShowAnimEnd()
{
    CWidget::OnShowAnimEnd();
    Hide();
}

void CTriggerPopupWidget::OnHideAnimEnd()
{
    CWidget::OnHideAnimEnd();
    EncounterQueue()->Unlock();
}

void CTriggerPopupWidget::ShowItem(CItem* item, const std::string& titleKey, int fortitude, int defense,
                                   int willpower)
{
    EncounterQueue()->Lock();
    ShowItemIcon(item);
    // The number of unchanged stats picks the view: (0, 0, 0) shows the title alone, (0, -2, 0)
    // one coloured number, (3, 0, -1) all three numbers.
    const int zeros = (fortitude == 0) + (defense == 0) + (willpower == 0);
    const std::string title = Title(titleKey, item != nullptr ? item->GetName() : std::string());
    SetText(zeros == 3 ? _centerLabel : _topLabel, title);
    if (zeros == 3)
        ShowNoStats();
    else if (zeros == 2)
    {
        SetSingleStat(SINGLE_STAT_ITEM, fortitude, defense, willpower);
        ShowSingleStat(_singleStatValue);
    }
    else
        ShowAllStats(fortitude, defense, willpower);
    CWidget::Show();
}

void CTriggerPopupWidget::ShowEffect(CEffect* effect, const std::string& titleKey)
{
    EncounterQueue()->Lock();
    ShowEffectIcon(effect);
    SetText(_centerLabel, Title(titleKey, effect != nullptr ? effect->GetName() : std::string()));
    ShowNoStats();
    CWidget::Show();
}

// Remembers the first non-zero stat. For (0, -2, 0) the loop stops at i = 1 and gives kind 1 + 1 =
// STAT_DEFENSE with value -2. If all three are zero the earlier kind and value stay; ShowItem
// calls it only with exactly one non-zero.
void CTriggerPopupWidget::SetSingleStat(int type, int fortitude, int defense, int willpower)
{
    if (type != SINGLE_STAT_ITEM)
    {
        _singleStatKind = STAT_NONE;
        _singleStatValue = NO_VALUE;
        return;
    }
    const int values[] = {fortitude, defense, willpower};
    for (int i = 0; i < 3; ++i)
    {
        if (values[i] == 0)
            continue;
        _singleStatKind = STAT_FORTITUDE + i;
        _singleStatValue = values[i];
        return;
    }
}

void CTriggerPopupWidget::ShowItemIcon(CItem* item)
{
    SetNodeVisible(_skillIcon, false);
    if (_itemSlot != nullptr && item != nullptr)
        _itemSlot->Set(item->GetType(), item->GetGUINode(), std::string());
}

// The slot is cleared so that an item from an earlier show does not stand beside the effect's
// icon.
void CTriggerPopupWidget::ShowEffectIcon(CEffect* effect)
{
    if (_itemSlot != nullptr)
        _itemSlot->Clear();
    if (_skillIcon == nullptr)
        return;
    if (effect != nullptr)
        _skillIcon->loadTexture("Skills/Icons/" + effect->GetIcon(), cocos2d::ui::Widget::TextureResType::LOCAL);
    _skillIcon->setVisible(true);
}

void CTriggerPopupWidget::ShowNoStats()
{
    SetNodeVisible(_centerLabel, true);
    SetNodeVisible(_topLabel, false);
    SetNodeVisible(_damageNumbers, false);
}

void CTriggerPopupWidget::ShowSingleStat(int value)
{
    // Indexed by stat kind: black for none, red for fortitude, green for defense, blue for
    // willpower. The range check below sends an unknown kind to index 0.
    static const cocos2d::Color4B colours[] = {cocos2d::Color4B::BLACK, cocos2d::Color4B::RED,
                                               cocos2d::Color4B::GREEN, cocos2d::Color4B::BLUE};
    SetNodeVisible(_centerLabel, false);
    SetNodeVisible(_topLabel, true);
    SetNodeVisible(_damageNumbers, true);
    SetNodeVisible(_multipleStats, false);
    if (_singleStatLabel == nullptr)
        return;
    const bool known = _singleStatKind >= STAT_FORTITUDE && _singleStatKind <= STAT_WILLPOWER;
    _singleStatLabel->setTextColor(colours[known ? _singleStatKind : 0]);
    _singleStatLabel->setString(NumberText(value));
    _singleStatLabel->setVisible(true);
}

// Zeros are written too, so (3, 0, -1) reads "+3", "0", "-1". The single label must be hidden
// because it shares the damage node with these three.
void CTriggerPopupWidget::ShowAllStats(int fortitude, int defense, int willpower)
{
    SetNodeVisible(_centerLabel, false);
    SetNodeVisible(_topLabel, true);
    SetNodeVisible(_damageNumbers, true);
    SetNodeVisible(_singleStatLabel, false);
    SetText(_fortitudeLabel, NumberText(fortitude));
    SetText(_defenseLabel, NumberText(defense));
    SetText(_willpowerLabel, NumberText(willpower));
    SetNodeVisible(_multipleStats, true);
}
