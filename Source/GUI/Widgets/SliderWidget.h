#pragma once

#include "GUI/Widgets/SliderWidgetUser.h"
#include "GUI/Widgets/Widget.h"
#include "UI/Slider.h"

// A slider that writes its percent into a bound integer and tells its
// parent when that parent is an ISliderWidgetUser.
class CSliderWidget : public CWidget
{
public:
    CSliderWidget();

    void Init(cocos2d::Node* node) override;

    // Added virtual operation.
    virtual void OnMoveEvent(cocos2d::Ref* sender, cocos2d::ui::Slider::EventType type);

    // Must be bound before the first touch or SetCurrentValue.
    void BindValue(int* value) { _value = value; }
    int GetCurrentValue() const { return _value != nullptr ? *_value : 0; }
    int GetMaxValue() const { return _maxValue; }
    void SetCurrentValue(int value);
    void SetMaxValue(int maxValue);
    cocos2d::ui::Slider* GetSlider() const { return _slider; }

    static const char* const LAYOUT_FILE;

protected:
    int* _value;
    int _maxValue;
    cocos2d::ui::Slider* _slider;
};
