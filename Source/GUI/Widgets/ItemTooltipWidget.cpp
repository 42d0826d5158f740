/*
 * Connects the tooltip's child button to the widget's own event. A completed touch on the button
 * reaches OnButtonTouched, which triggers _buttonEvent with this widget, not the inner button, as
 * the sender.
 */
#include "GUI/Widgets/ItemTooltipWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/WidgetCallback.h"

const char* const CItemTooltipWidget::LAYOUT_FILE = "Widgets/ItemTooltipWidget.csb";
const char* const CItemTooltipWidget::BUTTON_FILE = "Widgets/ItemTooltipButton.csb";

CItemTooltipWidget::CItemTooltipWidget()
    : CWidget(LAYOUT_FILE, false)
    , _button(nullptr)
{
}

void CItemTooltipWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _button = RegisterChild<CButtonWidget>("Button", std::string());
    // The child is registered with no file of its own, so its file is named here.
    _button->InitFileName(BUTTON_FILE);
    _button->_touchedEvent += new CWidgetCallback<CItemTooltipWidget, &CItemTooltipWidget::OnButtonTouched>(this);
}

void CItemTooltipWidget::OnButtonTouched(CWidget*)
{
    _buttonEvent.Trigger(this);
}
