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
    _footer = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Footer"));
    RegisterOnTouchEvent("Panel");
}

void COutcomeResultWidget::SetHeader(const std::string& text)
{
    if (_header != nullptr)
        _header->setString(text);
}

void COutcomeResultWidget::SetFooter(const std::string& text)
{
    if (_footer != nullptr)
        _footer->setString(text);
}
