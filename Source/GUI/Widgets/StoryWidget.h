#pragma once

#include "Base/Vec2.h"
#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
class Label;
class Node;
} // namespace cocos2d

// The story text: a long text that scrolls up over a panel and closes the screen when it has
// scrolled away. It holds no queue itself; the main scene holds one while it is shown.
class CStoryWidget : public CWidget
{
public:
    CStoryWidget();
    ~CStoryWidget() override;

    void Init(cocos2d::Node* node) override;

    // The text arrives already localised.
    void Show(const std::string& text);
    using CWidget::Show;

    void SetText(const std::string& text);
    void ScrollText();
    void AdaptHeight();
    void OnScrollFinished();

    // Seconds the current text takes to scroll away.
    float GetScrollDuration() const;

    cocos2d::Node* GetPanel() const { return _panel; }
    cocos2d::Label* GetLabel() const { return _label; }
    const cocos2d::Vec2& GetStartPosition() const { return _startPosition; }
    const cocos2d::Vec2& GetEndPosition() const { return _endPosition; }

    static const char* const LAYOUT_FILE;
    static const char* const FONT_FILE;

private:
    cocos2d::Node* _panel;
    cocos2d::Label* _label;
    cocos2d::Vec2 _startPosition;
    cocos2d::Vec2 _endPosition;
};
