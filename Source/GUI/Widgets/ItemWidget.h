#pragma once

#include "GUI/Widgets/Widget.h"
#include "Utils/MiscTools.h"

#include <string>

class CItemSlot;

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// An item's picture with its name above it, as the item info popup shows it.
class CItemWidget : public CWidget
{
public:
    CItemWidget();

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    // The name text is shown as given (callers localise it).
    void Set(const std::string& name, EItemType type, const std::string& nodeName);
    void Clear();

    cocos2d::ui::Text* GetName() const { return _name; }
    CItemSlot* GetSlot() const { return _slot; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::ui::Text* _name;
    CItemSlot* _slot;
};
