#pragma once

#include "Base/Vec2.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/CreditsCategory.h"

#include <list>
#include <string>
#include <vector>

namespace cocos2d {
class Node;
namespace ui {
class Text;
}
} // namespace cocos2d

// The closing credits: a blackout on which one column of titled categories of names rolls
// upward for a fixed time, after which the screen hides itself. There is no way to skip it. They
// are an ending's last word: the queue their show holds stays held until the roll ends, so that
// what the story queued behind them (the game's last bubble, a fight's loot, an achievement, the
// road again) comes once they have rolled, not over them or hidden under them.
class CCreditsWidget : public CBlackoutWidget
{
public:
    CCreditsWidget();
    ~CCreditsWidget() override;

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void OnShowAnimEnd() override;

    void CreateCategory(const std::string& heading, const std::vector<std::string>& entries);
    void ScrollText();
    void OnScrollFinished();

    const std::list<SCreditsCategory*>& GetCategories() const { return _categories; }
    cocos2d::Node* GetPanel() const { return _panel; }
    cocos2d::Node* GetContent() const { return _content; }
    const cocos2d::Vec2& GetStartPosition() const { return _startPosition; }
    const cocos2d::Vec2& GetTargetPosition() const { return _targetPosition; }

    static const char* const LAYOUT_FILE;
    static const float SCROLL_DURATION;

private:
    std::list<SCreditsCategory*> _categories;
    cocos2d::Node* _panel;
    cocos2d::Node* _content;
    cocos2d::ui::Text* _headingTemplate;
    cocos2d::ui::Text* _entryTemplate;
    cocos2d::Vec2 _startPosition;
    cocos2d::Vec2 _targetPosition;
};
