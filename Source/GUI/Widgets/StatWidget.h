#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CSimpleAnimatedWidget;

// One stat of a stats display: its value as a number and a shield badge shown while the stat
// has at least one protection stack.
class CStatWidget : public CWidget
{
public:
    CStatWidget();

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    void InitFileName(const std::string& fileName) { SetFileName(fileName); }
    void SetValue(unsigned int value);
    unsigned int GetValue() const { return _value; }
    int GetProtectionCount() const { return _protectionCount; }
    void AddProtectionStack();
    void RemoveProtectionStack();
    void ClearAllProtection();
    void UpdateValue();

    CSimpleAnimatedWidget* GetShield() const { return _shield; }

private:
    cocos2d::ui::Text* _valueText;
    unsigned int _value;
    int _protectionCount;
    CSimpleAnimatedWidget* _shield;
};
