#pragma once

#include "Base/Macros.h"
#include "Base/Vec2.h"
#include "Scene/Node.h"

#include <functional>

namespace cocos2d {

class EventListenerTouchOneByOne;
class Event;
class Touch;

namespace ui {

// Base of the interface nodes: a node that can take touches. A touch-enabled
// widget claims a touch that begins inside its content rectangle while it and
// every ancestor is visible and every clipping ancestor contains the point;
// the widget drawn on top hears first and, swallowing (the default), keeps
// the touch from those under it. A touch that ends outside counts as CANCELED.
class Widget : public Node
{
public:
    enum class TouchEventType
    {
        BEGAN,
        MOVED,
        ENDED,
        CANCELED
    };

    // Where a picture comes from: a file of its own (sheets are not used).
    enum class TextureResType
    {
        LOCAL = 0,
        PLIST = 1
    };

    typedef std::function<void(Ref*, TouchEventType)> ccWidgetTouchCallback;
    typedef std::function<void(Ref*)> ccWidgetClickCallback;

    CREATE_FUNC(Widget)
    bool init() override;

    // Touches.
    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return _touchEnabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { _touchEventCallback = callback; }
    // Called after the ENDED touch event of a touch that ends on the widget.
    void addClickEventListener(const ccWidgetClickCallback& callback) { _clickEventCallback = callback; }
    bool isHighlighted() const { return _highlight; }
    const Vec2& getTouchBeganPosition() const { return _touchBeganPosition; }
    const Vec2& getTouchMovePosition() const { return _touchMovePosition; }
    const Vec2& getTouchEndPosition() const { return _touchEndPosition; }

    // Hit testing, in world coordinates.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // False when a clipping ancestor (a clipping layout or a clipping node) cuts the point away.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    // The node and all its ancestors are visible.
    bool isAncestorsVisible() const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    // Flipping mirrors the widget and its children about its anchor point
    // (a negative scale kept out of sight of the scale getters).
    virtual void setFlippedX(bool flippedX);
    virtual bool isFlippedX() const { return _flippedX; }
    virtual void setFlippedY(bool flippedY);
    virtual bool isFlippedY() const { return _flippedY; }
    void setScale(float scale) override;
    void setScale(float scaleX, float scaleY) override;
    void setScaleX(float scaleX) override;
    void setScaleY(float scaleY) override;
    float getScale() const override;
    float getScaleX() const override;
    float getScaleY() const override;

    // The node that draws the widget's picture (the widget itself when it has none).
    virtual Node* getVirtualRenderer() { return this; }

    // A deep copy: node and widget properties, listeners included, and the
    // children (widgets by their own clone, other nodes as plain copies).
    Widget* clone();

    Widget();
    ~Widget() override;

protected:
    virtual Widget* createCloneInstance();
    void copyProperties(Widget* model);
    // Properties of the subclass; each override calls its base's first.
    virtual void copySpecialProperties(Widget* model);
    virtual void copyClonedWidgetChildren(Widget* model);
    // Where a clone's copied children go (a scroll view puts them in its inner container).
    virtual void addClonedChild(Node* child);
    void dispatchTouchEvent(TouchEventType type);
    // Hooks of the subclasses that react to their own touches; the second runs after the ENDED
    // event and the click of a touch that ends inside.
    virtual void onPressStateChanged() {}
    virtual void onTouchEndedInside() {}

    bool _touchEnabled;
    bool _swallowTouches;
    bool _highlight;
    bool _flippedX;
    bool _flippedY;
    EventListenerTouchOneByOne* _touchListener;
    ccWidgetTouchCallback _touchEventCallback;
    ccWidgetClickCallback _clickEventCallback;
    Vec2 _touchBeganPosition;
    Vec2 _touchMovePosition;
    Vec2 _touchEndPosition;
};

} // namespace ui
} // namespace cocos2d
