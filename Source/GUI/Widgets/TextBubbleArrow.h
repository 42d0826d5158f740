#pragma once

#include "Events/InterfaceEnumerations.h"
#include "GUI/Widgets/Widget.h"

// Where the text bubble puts an arrow, relative to the bubble.
enum ARROW : int
{
    ARROW_NONE = 0,
    ARROW_LEFT = 1,
    ARROW_RIGHT = 2,
    ARROW_ABOVE = 3,
    ARROW_BELOW = 4
};

// Where a screen puts a bubble that points at one of its parts: the bubble's centre and the
// point its arrow touches, in world coordinates.
struct SBubbleSpot
{
    cocos2d::Vec2 position;
    cocos2d::Vec2 target;
};

// One of the two arrows of the text bubble: a top-level widget of the scene
// that the bubble places, rotates, shows and hides. Its artwork points up at
// rotation 0; the bubble turns its container towards the target.
class CTextBubbleArrow : public CWidget
{
public:
    CTextBubbleArrow();

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void Hide() override;
    void RegisterChildren() override;

    // The node the bubble rotates.
    cocos2d::Node* GetContainer() const { return _container; }
    cocos2d::Node* GetArrow() const { return _arrow; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::Node* _container;
    cocos2d::Node* _arrow;
};
