/*
 * Binds the header and footer of an outcome popup, closes it on a touch and shrinks headers that
 * are too long.
 */
#include "GUI/Widgets/Outcome/OutcomeResultWidget.h"

#include "GUI/Widgets/WidgetCallback.h"
#include "UI/Text.h"

COutcomeResultWidget::COutcomeResultWidget(const std::string& fileName)
    : CWidget(fileName, true)
    , _header(nullptr)
    , _footer(nullptr)
{
    _touchedEvent += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(this);
}

void COutcomeResultWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _header = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Header"));
    if (_header != nullptr)
        _headerSize = _header->getFontSize();
    _footer = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Footer"));
    RegisterOnTouchEvent("Panel");
}

void COutcomeResultWidget::SetHeader(const std::string& text)
{
    if (_header != nullptr)
    {
        // A story's long header is set smaller, so that all of it stands above the find.
        _header->setString(text);
        // Both sizes come from the laid-out size, not from the node's present one, so shrinking
        // does not add up from text to text; a size of 48 gives 28.8 as the second.
        ShrinkToBox(_header, _headerSize, 0.6f * _headerSize);
    }
}

void COutcomeResultWidget::SetFooter(const std::string& text)
{
    if (_footer != nullptr)
        _footer->setString(text);
}
