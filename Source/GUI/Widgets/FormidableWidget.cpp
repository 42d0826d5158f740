/*
 * Binds the panel's container at Init and mirrors it horizontally on request; the layout name
 * starts empty and has to come from InitFileName.
 */
#include "GUI/Widgets/FormidableWidget.h"

#include "UI/Widget.h"

CFormidableWidget::CFormidableWidget()
    : CWidget(std::string(), false)
    , _container(nullptr)
{
}

void CFormidableWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _container = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("Container"));
}

void CFormidableWidget::SetFlipped(bool flipped)
{
    if (_container != nullptr)
        _container->setFlippedX(flipped);
}
