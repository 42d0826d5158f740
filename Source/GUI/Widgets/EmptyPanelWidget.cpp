/*
 * Binds the layout's "Panel" node, leaving _panel null if it is absent or no widget, then prepares
 * the glow.
 */
#include "GUI/Widgets/EmptyPanelWidget.h"

const char* const CEmptyPanelWidget::LAYOUT_FILE = "Widgets/EmptyPanelWidget.csb";

CEmptyPanelWidget::CEmptyPanelWidget()
    : CWidget(LAYOUT_FILE, false)
    , _panel(nullptr)
{
}

void CEmptyPanelWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _panel = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("Panel"));
    InitGlow();
}
