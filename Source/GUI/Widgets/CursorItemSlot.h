#pragma once

#include "GUI/Widgets/ItemSlot.h"

class CItem;

// The item picture that follows the pointer during a drag. Showing it plays the item's pick-up
// sound and hiding it the put-down sound; the owner positions its root node.
class CCursorItemSlot : public CItemSlot
{
public:
    CCursorItemSlot();

    void OnHide() override;
    void OnShow() override;
    void Clear() override;

    using CItemSlot::Set;
    // Added virtual operation: shows the item's picture without a label and keeps the item.
    virtual void Set(CItem* item);

    CItem* GetItem() const { return _item; }

protected:
    CItem* _item;
};
