/*
 * Finds the arrow's two nodes by name after the base Init has run; showing and hiding are left to
 * CWidget.
 */
#include "GUI/Widgets/TextBubbleArrow.h"

#include "Scene/Node.h"

const char* const CTextBubbleArrow::LAYOUT_FILE = "Widgets/TextBubbleArrow.csb";

CTextBubbleArrow::CTextBubbleArrow()
    : CWidget(LAYOUT_FILE, false)
    , _container(nullptr)
    , _arrow(nullptr)
{
}

void CTextBubbleArrow::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _container = GetChildByName("Container");
    _arrow = GetChildByName("Arrow");
}

void CTextBubbleArrow::Show()
{
    CWidget::Show();
}

void CTextBubbleArrow::Hide()
{
    CWidget::Hide();
}

// Registers no child widgets, and does not call the base version.
void CTextBubbleArrow::RegisterChildren()
{
}
