/*
 * Shows up to three item cards in a cascade driven by frame callbacks on the cards' own timelines.
 * Setup first packs the records into cards, Show then starts the left card, its frames start the
 * middle card, and the middle card's frames start the right one; leaving runs along the same
 * chain. Many frames carry the same step, so four flags let each later step run once per show.
 */
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"

#include "GUI/Widgets/Outcome/ItemSmallOutcomeWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Item.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Node.h"
#include "Studio/ActionTimeline.h"

#include <string>

const char* const CMultipleItemsOutcomeWidget::LAYOUT_FILE = "Widgets/OutcomeMultipleItemsNode.csb";

namespace {

enum
{
    LEFT = 0,
    MIDDLE = 1,
    RIGHT = 2,
};

// The frames of a slot's animations from which the next slot follows.
constexpr int SHOW_CASCADE_FRAME = 5;
constexpr int HIDE_CASCADE_FRAME = 40;
constexpr int BURN_CASCADE_FRAME = 54;

const char* const DEFAULT_NODE = "DefaultNode";
const char* const PLACEHOLDER_FOOTER = "Placeholder";

// Runs the step the first time only; the flag is cleared by the next show.
void Once(bool& done, const std::function<void()>& step)
{
    if (done)
        return;
    done = true;
    step();
}

} // namespace

CMultipleItemsOutcomeWidget::CMultipleItemsOutcomeWidget()
    : CWidget(LAYOUT_FILE, true)
    , _slots()
    , _items()
    , _midShown(false)
    , _rightShown(false)
    , _midHidden(false)
    , _rightHidden(false)
{
    _touchedEvent += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(this);
}

CMultipleItemsOutcomeWidget::~CMultipleItemsOutcomeWidget() = default;

void CMultipleItemsOutcomeWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    for (int i = 0; i < SLOT_COUNT; ++i)
        _slots[i] = RegisterChild<CItemSmallOutcomeWidget>("Popup" + std::to_string(i));
}

void CMultipleItemsOutcomeWidget::Init(cocos2d::Node* node)
{
    // The cascade setup below reads the slots, which therefore have to be registered by the time
    // this call returns.
    CWidget::Init(node);
    _showMidCallback = [this]() { ShowMid(); };
    _showRightCallback = [this]() { ShowRight(); };
    _hideMidCallback = [this]() { HideMid(); };
    _hideRightCallback = [this]() { HideRight(); };
    // The left slot's show, hide and burn start the middle slot's; the middle slot's start the
    // right one's. Every frame of the range carries the step, so the first frame reached wins.
    AddCascadeCallbacks(LEFT, "Show", SHOW_CASCADE_FRAME, "OnLeftShow", _showMidCallback);
    AddCascadeCallbacks(MIDDLE, "Show", SHOW_CASCADE_FRAME, "OnMidShow", _showRightCallback);
    AddCascadeCallbacks(LEFT, "Hide", HIDE_CASCADE_FRAME, "OnLeftHide", _hideMidCallback);
    AddCascadeCallbacks(MIDDLE, "Hide", HIDE_CASCADE_FRAME, "OnMidHide", _hideRightCallback);
    // A card leaves by Hide or by Burn, and both lead to the same step and flag, so the chain goes
    // on whichever one plays.
    AddCascadeCallbacks(LEFT, "Burn", BURN_CASCADE_FRAME, "OnLeftBurn", _hideMidCallback);
    AddCascadeCallbacks(MIDDLE, "Burn", BURN_CASCADE_FRAME, "OnMidBurn", _hideRightCallback);
    RegisterOnTouchEvent("Panel");
}

void CMultipleItemsOutcomeWidget::AddCascadeCallbacks(int slot, const char* animation, int first, const char* key,
                                                      const std::function<void()>& callback)
{
    // All slots share one layout: the ranges come from the left slot's timeline.
    cocostudio::timeline::ActionTimeline* left = _slots[LEFT]->GetTimeline();
    cocostudio::timeline::ActionTimeline* target = _slots[slot]->GetTimeline();
    if (left == nullptr || target == nullptr || !left->IsAnimationInfoExists(animation))
        return;
    // The end frame itself is left out: with a first frame of 40 and an end of 60 the step sits on
    // frames 40 to 59. An animation that ends at or before the first frame gets no callback at
    // all.
    const int end = left->getAnimationInfo(animation).endIndex;
    for (int frame = first; frame < end; ++frame)
        target->addFrameEndCallFunc(frame, key, callback);
}

// Counts the cards as it packs them: single records of A, A and B give card 0 = A with count 2,
// card 1 = B and _cards = 2, so the right slot stays empty.
void CMultipleItemsOutcomeWidget::Setup(const std::vector<ItemInfo>& items)
{
    _cards = 0;
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        const ItemInfo record = i < static_cast<int>(items.size()) ? items[i] : ItemInfo();
        ItemInfo* same = nullptr;
        // A record without an item skips the search, so missing records never merge: a list of one
        // item still makes three cards, two of them with the default picture.
        for (int card = 0; card < _cards && record.item != nullptr; ++card)
        {
            ItemInfo& shown = _items[card];
            if (shown.item == record.item && shown.burn == record.burn && shown.action == record.action)
                same = &shown;
        }
        if (same != nullptr)
            same->count += record.count;
        else
            _items[_cards++] = record;
    }
    // Wipes cards left over from an earlier Setup, so that no old item pointer stays behind.
    for (int i = _cards; i < SLOT_COUNT; ++i)
        _items[i] = ItemInfo();
}

void CMultipleItemsOutcomeWidget::ShowSlot(int index)
{
    // With one card the left card's frames still call ShowMid, which ends here.
    if (index >= _cards)
        return;
    const ItemInfo& info = _items[index];
    if (info.item == nullptr)
    {
        _slots[index]->Show(ITEM_TYPE_UNDEFINED, DEFAULT_NODE, PLACEHOLDER_FOOTER, info.burn, info.action);
        return;
    }
    CItem* item = info.item;
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    std::string footer = texts->Get(item->GetName().c_str());
    if (info.count > 1)
        footer = texts->Get("OUTCOME_ITEM_COUNT", footer, std::to_string(info.count));
    _slots[index]->Show(item->GetType(), item->GetGUINode(), footer, info.burn, info.action);
}

void CMultipleItemsOutcomeWidget::ShowLeft()
{
    ShowSlot(LEFT);
}

void CMultipleItemsOutcomeWidget::ShowMid()
{
    Once(_midShown, [this]() { ShowSlot(MIDDLE); });
}

void CMultipleItemsOutcomeWidget::ShowRight()
{
    Once(_rightShown, [this]() { ShowSlot(RIGHT); });
}

void CMultipleItemsOutcomeWidget::HideLeft()
{
    _slots[LEFT]->Hide();
}

void CMultipleItemsOutcomeWidget::HideMid()
{
    Once(_midHidden, [this]() { _slots[MIDDLE]->Hide(); });
}

void CMultipleItemsOutcomeWidget::HideRight()
{
    Once(_rightHidden, [this]() { _slots[RIGHT]->Hide(); });
}

void CMultipleItemsOutcomeWidget::Show()
{
    if (IsVisible())
        return;
    for (CItemSmallOutcomeWidget* slot : _slots)
        slot->ForceHide();
    // Cleared before the left card starts, because its frames call ShowMid and a flag still set
    // from the last show would stop the chain.
    _midShown = _rightShown = _midHidden = _rightHidden = false;
    // The slots never take part in the popup's own show: they come in one after the other.
    _rootNode->setVisible(true);
    ShowLeft();
    BeginShowTransition();
}

void CMultipleItemsOutcomeWidget::ParentHide()
{
    // A popup that is still coming in or already leaving ignores the call, so the cascade cannot
    // start twice.
    if (_state != STATE_SHOWN)
        return;
    HideLeft();
    BeginHideTransition("Hide");
}
