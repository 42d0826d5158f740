#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// The base of the popups that tell one outcome: a modal panel with a header and a footer that
// a click on its "Panel" closes.
class COutcomeResultWidget : public CWidget
{
public:
    explicit COutcomeResultWidget(const std::string& fileName);

    void Init(cocos2d::Node* node) override;

    // The strings go on the nodes unchanged: callers pass them localised.
    void SetHeader(const std::string& text);
    void SetFooter(const std::string& text);

    cocos2d::ui::Text* GetHeader() const { return _header; }
    cocos2d::ui::Text* GetFooter() const { return _footer; }

protected:
    cocos2d::ui::Text* _header;
    // The header's size as laid out.
    float _headerSize = 48.0f;
    cocos2d::ui::Text* _footer;
};
