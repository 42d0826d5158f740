#pragma once

#include "GUI/Widgets/BlackoutWidget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// A blackout with one line of text over it. The text arrives already localised.
class CCaptionWidget : public CBlackoutWidget
{
public:
    CCaptionWidget();
    explicit CCaptionWidget(const std::string& fileName);

    void Init(cocos2d::Node* node) override;

    using CBlackoutWidget::Show;
    virtual void Show(const std::string& text);
    virtual void SetText(const std::string& text);

    cocos2d::ui::Text* GetText() const { return _text; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::ui::Text* _text;
};
