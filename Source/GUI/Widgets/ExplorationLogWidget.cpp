/*
 * Finds the layout's text node once in Init and writes strings into it; a string set while that
 * pointer is null is dropped, not kept for later.
 */
#include "GUI/Widgets/ExplorationLogWidget.h"

#include "UI/Text.h"

const char* const CExplorationLogWidget::LAYOUT_FILE = "Widgets/ExplorationLogWidget.csb";

CExplorationLogWidget::CExplorationLogWidget()
    : CWidget(LAYOUT_FILE, false)
    , _text(nullptr)
{
}

void CExplorationLogWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
}

void CExplorationLogWidget::SetText(const std::string& text)
{
    if (_text != nullptr)
        _text->setString(text);
}
