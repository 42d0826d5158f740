/*
 * Couples a cocos2d slider to an integer owned elsewhere and to the parent widget. Init finds the
 * slider and hooks its listener; a percentage change then writes the bound integer before the
 * parent is told, so the parent can read the new value. The setters use the slider unchecked, so
 * Init must have found it.
 */
#include "GUI/Widgets/SliderWidget.h"

const char* const CSliderWidget::LAYOUT_FILE = "Widgets/SliderWidget.csb";

CSliderWidget::CSliderWidget()
    : CWidget(LAYOUT_FILE, false)
    , _value(nullptr)
    , _maxValue(0)
    , _slider(nullptr)
{
}

void CSliderWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _slider = dynamic_cast<cocos2d::ui::Slider*>(GetChildByName("Slider"));
    if (_slider == nullptr)
        return;
    _slider->setPercent(50);
    _slider->addEventListener(
        [this](cocos2d::Ref* sender, cocos2d::ui::Slider::EventType type) { OnMoveEvent(sender, type); });
}

void CSliderWidget::OnMoveEvent(cocos2d::Ref*, cocos2d::ui::Slider::EventType type)
{
    if (type != cocos2d::ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
        return;
    if (_value != nullptr)
        *_value = _slider->getPercent();
    if (auto* user = dynamic_cast<ISliderWidgetUser*>(_parent))
        user->OnSliderMoved(this);
}

void CSliderWidget::SetCurrentValue(int value)
{
    if (value < 1)
        _slider->setPercent(1);
    if (_value != nullptr)
        *_value = value;
    _slider->setPercent(value);
}

void CSliderWidget::SetMaxValue(int maxValue)
{
    _slider->setTouchEnabled(maxValue > 0);
    _maxValue = maxValue;
    // A maximum of 0 turns touch off and gives the bar a range of 2, while GetMaxValue still
    // answers 0.
    _slider->setMaxPercent(maxValue > 0 ? maxValue : 2);
}
