#pragma once

#include "UI/Layout.h"

namespace cocos2d {
namespace ui {

// A clipping view onto a larger inner container. Children added to the view
// go into the inner container; scrolling moves the container, which never
// leaves the view uncovered (no bounce). Vertical percentages run from 0 at
// the top to 100 at the bottom; horizontal ones from 0 at the left.
// Timed scrolls advance in update(), once per frame while the view runs.
class ScrollView : public Layout
{
public:
    enum class Direction
    {
        NONE,
        VERTICAL,
        HORIZONTAL,
        BOTH
    };

    CREATE_FUNC(ScrollView)
    bool init() override;

    virtual void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    Layout* getInnerContainer() const { return _innerContainer; }
    // Never smaller than the view; a new size puts the container's top at the view's top.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Clamped so that the container covers the view.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    // Timed scrolls; with attenuation the motion slows towards the end. A time of 0 or less jumps.
    void scrollToTop(float timeInSec, bool attenuated);
    void scrollToBottom(float timeInSec, bool attenuated);
    void scrollToLeft(float timeInSec, bool attenuated);
    void scrollToRight(float timeInSec, bool attenuated);
    void scrollToPercentVertical(float percent, float timeInSec, bool attenuated);
    void scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void stopAutoScroll();
    // Stops every scrolling motion (this view has no other than the timed one).
    void stopOverallScroll();
    bool isAutoScrolling() const { return _autoScrolling; }

    // 0 when the container is no taller (wider) than the view.
    float getScrolledPercentVertical() const;
    float getScrolledPercentHorizontal() const;

    // Kept for the layouts; nothing is drawn for them.
    void setScrollBarEnabled(bool enabled) { _scrollBarEnabled = enabled; }
    bool isScrollBarEnabled() const { return _scrollBarEnabled; }
    void setBounceEnabled(bool enabled) { _bounceEnabled = enabled; }
    bool isBounceEnabled() const { return _bounceEnabled; }

    void setContentSize(const Size& contentSize) override;
    void update(float delta) override;
    void onEnter() override;
    void onExit() override;

    // The children are the inner container's.
    using Node::getChildByName;
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;
    Vector<Node*>& getChildren() override;
    const Vector<Node*>& getChildren() const override;
    ptrdiff_t getChildrenCount() const override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    ScrollView();
    ~ScrollView() override;

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void addClonedChild(Node* child) override;
    void startAutoScrollToDestination(const Vec2& destination, float timeInSec, bool attenuated);
    Vec2 clampInnerPosition(const Vec2& position) const;
    // The lowest container position on each axis (its top or right edge at the view's).
    float getMinInnerY() const;
    float getMinInnerX() const;

    Layout* _innerContainer;
    Direction _direction;
    bool _scrollBarEnabled;
    bool _bounceEnabled;
    bool _autoScrolling;
    bool _autoScrollAttenuate;
    Vec2 _autoScrollStartPosition;
    Vec2 _autoScrollTargetDelta;
    float _autoScrollTotalTime;
    float _autoScrollAccumulatedTime;
};

} // namespace ui
} // namespace cocos2d
