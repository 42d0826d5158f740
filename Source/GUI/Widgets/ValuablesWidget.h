#pragma once

#include "GUI/ScrollingScreen.h"
#include "GUI/Widgets/Widget.h"

#include <vector>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CCurrencyWidget;
class CItem;
class CItemDescriptionWidget;
class CItemListWidget;
class CItemSlot;
class CItemsManager;
class CPlayer;

// The valuables screen: the player's money, up to five valuables in a panel,
// and the misc items with use buttons (potions are drunk, openable items opened).
class CValuablesWidget : public CWidget, public IScrollingScreen
{
public:

    CValuablesWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void RegisterChildren() override;
    void OnShowAnimEnd() override;
    void OnHideAnimEnd() override;

    bool IsActive() override;
    void OnMouseScrolled(EScrollDirection direction) override;

    void InitItemsManager(CItemsManager* manager);
    void SetPlayer(CPlayer* player);
    CItemListWidget* GetListWidget() const { return _itemList; }
    const std::vector<CItemSlot*>& GetValuableSlots() const { return _valuableSlots; }
    CCurrencyWidget* GetCurrencyWidget() const { return _currency; }

    void OnSetItem();
    void OnUseItem();
    void RefreshValuablePanel();
    // A press on a filled valuable slot shows what it is and what it is worth (the item info popup);
    // the slots show only the pictures.
    void OnTouchValuable(size_t index);
    // The word that stands in the list of items to use when it is empty.
    void RefreshEmptyListLabel();
    cocos2d::ui::Text* GetEmptyListLabel() const { return _emptyListLabel; }
    // The line that says what the last press of a use button did; hidden until then.
    cocos2d::ui::Text* GetUsedLabel() const { return _usedLabel; }
    CItem* GetDescribedItem() const { return _described; }
    CItem* GetShownValuable(size_t index) const { return index < _shown.size() ? _shown[index] : nullptr; }
    void UseItem(CItem* item);

private:
    // Shows the line of the key with the item's name, or hides it (a null key).
    void SayUsed(const char* key, CItem* item);
    void ForgetIfGone(CItem* item);

public:

    static const char* const LAYOUT_FILE;
    static const char* const SLOT_GLOW_FILE;
    static constexpr int VALUABLE_SLOT_COUNT = 5;

private:
    cocos2d::ui::Text* _title;
    CItemsManager* _itemsManager;
    CItemListWidget* _itemList;
    CItemDescriptionWidget* _description;
    CPlayer* _player;
    CCurrencyWidget* _currency;
    std::vector<CItemSlot*> _valuableSlots;
    // The valuable each slot shows, in slot order.
    std::vector<CItem*> _shown;
    cocos2d::ui::Text* _emptyListLabel = nullptr;
    cocos2d::ui::Text* _usedLabel = nullptr;
    // The item the description shows, or null.
    CItem* _described = nullptr;
};
