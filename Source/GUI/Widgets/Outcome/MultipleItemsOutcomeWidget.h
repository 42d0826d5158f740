#pragma once

#include "GUI/Widgets/Outcome/ItemAction.h"
#include "GUI/Widgets/Widget.h"

#include <functional>
#include <vector>

class CItem;
class CItemSmallOutcomeWidget;

// What one slot of the several-items popup shows.
struct ItemInfo
{
    // Null shows the default item picture.
    CItem* item = nullptr;
    bool burn = true;
    EItemAction action = ITEM_ACTION_GAIN;
    // How many of the item the card stands for.
    int count = 1;
};

// Three items at once. The items come in one after the other: only the left one shows with the
// popup, the middle one when the left one's show is under way, the right one after the middle
// one; they leave in the same cascade. A click on "Panel" closes it.
class CMultipleItemsOutcomeWidget : public CWidget
{
public:
    static constexpr int SLOT_COUNT = 3;

    CMultipleItemsOutcomeWidget();
    ~CMultipleItemsOutcomeWidget() override;

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void ParentHide() override;
    void RegisterChildren() override;

    // Copies the first three records; a missing one shows the default picture and burns away.
    // Records of one item that share their burn and action make one card with their count, and
    // the slots they free stay empty.
    void Setup(const std::vector<ItemInfo>& items);
    int GetCardCount() const { return _cards; }

    void ShowSlot(int index);
    void ShowLeft();
    void ShowMid();
    void ShowRight();
    void HideLeft();
    void HideMid();
    void HideRight();

    CItemSmallOutcomeWidget* GetSlot(int index) const { return _slots[index]; }
    const ItemInfo& GetItem(int index) const { return _items[index]; }

    static const char* const LAYOUT_FILE;

protected:
    // Keys a callback on every frame of [first, the animation's end frame) of a slot's timeline.
    void AddCascadeCallbacks(int slot, const char* animation, int first, const char* key,
                             const std::function<void()>& callback);

    CItemSmallOutcomeWidget* _slots[SLOT_COUNT];
    ItemInfo _items[SLOT_COUNT];
    int _cards = SLOT_COUNT;
    std::function<void()> _showMidCallback;
    std::function<void()> _showRightCallback;
    std::function<void()> _hideMidCallback;
    std::function<void()> _hideRightCallback;
    bool _midShown;
    bool _rightShown;
    bool _midHidden;
    bool _rightHidden;
};
