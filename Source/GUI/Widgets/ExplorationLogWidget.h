#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// The header of the exploration screen: one line of the exploration log.
class CExplorationLogWidget : public CWidget
{
public:
    CExplorationLogWidget();

    void Init(cocos2d::Node* node) override;

    // The string is shown as given: callers localise it.
    void SetText(const std::string& text);
    cocos2d::ui::Text* GetText() const { return _text; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::ui::Text* _text;
};
