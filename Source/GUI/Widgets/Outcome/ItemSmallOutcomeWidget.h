#pragma once

#include "GUI/Widgets/Outcome/BurnableWidget.h"
#include "GUI/Widgets/Outcome/ItemAction.h"
#include "GUI/Widgets/Widget.h"

#include <string>

class CItemSlot;

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// One item of the several-items popup. Each one holds the game queue from its own show to the
// end of its own hide or burn, so the game goes on only after the last one has left.
class CItemSmallOutcomeWidget : public CBurnableWidget<CWidget>
{
public:
    CItemSmallOutcomeWidget();

    void Init(cocos2d::Node* node) override;
    void OnShow() override;
    void RegisterChildren() override;
    void OnHideAnimEnd() override;

    // Added virtual operation; the footer comes localised. Actions past replacement leave the header.
    virtual void Show(EItemType type, const std::string& nodeName, const std::string& footer, bool burn,
                      EItemAction action);
    using CWidget::Show;

    cocos2d::ui::Text* GetHeader() const { return _header; }
    cocos2d::ui::Text* GetFooter() const { return _footer; }
    CItemSlot* GetItemSlot() const { return _itemSlot; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::ui::Text* _header;
    cocos2d::ui::Text* _footer;
    CItemSlot* _itemSlot;
};
