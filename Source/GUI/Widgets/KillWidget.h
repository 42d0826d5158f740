#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// A panel with one localised text with one argument; the base of the kill buttons of the combat
// and dialogue screens.
class CKillWidget : public CWidget
{
public:
    explicit CKillWidget(const std::string& fileName);

    void Init(cocos2d::Node* node) override;

    // Added virtual operations, in this order.
    virtual void SetText(const std::string& key, const std::string& argument);
    virtual void RefreshText();

    const std::string& GetTextKey() const { return _textKey; }
    const std::string& GetTextArgument() const { return _textArgument; }
    cocos2d::ui::Text* GetTextLabel() const { return _textLabel; }

protected:
    std::string _textKey;
    std::string _textArgument;
    cocos2d::ui::Text* _textLabel;
};
