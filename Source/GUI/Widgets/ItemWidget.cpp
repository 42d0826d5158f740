/*
 * Fills and empties an item's name text and its slot together. The name text may be missing from
 * the layout and is checked before use; the slot is used directly, so RegisterChildren must have
 * run before Set or Clear.
 */
#include "GUI/Widgets/ItemWidget.h"

#include "GUI/Widgets/ItemSlot.h"
#include "cocos2d.h"

const char* const CItemWidget::LAYOUT_FILE = "Widgets/ItemWidget.csb";

CItemWidget::CItemWidget()
    : CWidget(LAYOUT_FILE, false)
    , _name(nullptr)
    , _slot(nullptr)
{
}

void CItemWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _name = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("ItemName"));
}

void CItemWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _slot = RegisterChild<CItemSlot>("ItemSlot");
}

void CItemWidget::Set(const std::string& name, EItemType type, const std::string& nodeName)
{
    Clear();
    if (_name != nullptr)
    {
        _name->setString(name);
    }
    _slot->Set(type, nodeName, std::string());
}

void CItemWidget::Clear()
{
    if (_name != nullptr)
    {
        _name->setString(std::string());
    }
    _slot->Clear();
}
