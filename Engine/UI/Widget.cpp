/*
 * Adds touch handling, flipping and deep copying to scene nodes. While touch is enabled a listener
 * passes touches to the onTouch methods: onTouchBegan decides whether the widget takes the touch,
 * and the later ones keep _highlight current and notify the callbacks. A flip is kept as a
 * negative scale on the underlying node, which the scale accessors hide from callers. clone makes
 * an instance, copies the properties and then the children; derived classes join in through
 * createCloneInstance, copySpecialProperties and addClonedChild.
 */
#include "UI/Widget.h"

#include "Input/EventDispatcher.h"
#include "Input/EventListenerTouchOneByOne.h"
#include "Input/Touch.h"
#include "Scene/ClippingNode.h"
#include "Scene/Sprite.h"
#include "UI/Layout.h"

namespace cocos2d {
namespace ui {

namespace {

// setContentSize is virtual, so a Text or ScrollView runs its own version here, before
// copySpecialProperties has given it the model's state.
void copyNodeProperties(Node* copy, const Node* model)
{
    copy->setName(model->getName());
    copy->setTag(model->getTag());
    copy->setLocalZOrder(model->getLocalZOrder());
    copy->setAnchorPoint(model->getAnchorPoint());
    copy->setContentSize(model->getContentSize());
    copy->setPosition(model->getPosition());
    copy->setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
    copy->setScaleX(model->getScaleX());
    copy->setScaleY(model->getScaleY());
    copy->setRotation(model->getRotation());
    copy->setVisible(model->isVisible());
    copy->setColor(model->getColor());
    copy->setOpacity(model->getOpacity());
    copy->setCascadeColorEnabled(model->isCascadeColorEnabled());
    copy->setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
}

Node* cloneNode(Node* model)
{
    // A widget's clone brings its children along, so it must not reach the child loop below.
    if (Widget* widget = dynamic_cast<Widget*>(model))
    {
        return widget->clone();
    }
    Node* copy = nullptr;
    if (Sprite* sprite = dynamic_cast<Sprite*>(model))
    {
        // Passing the texture rectangle keeps a sprite that shows only part of a texture showing
        // that same part.
        Sprite* spriteCopy = sprite->getTexture() != nullptr
                                 ? Sprite::createWithTexture(sprite->getTexture(), sprite->getTextureRect())
                                 : Sprite::create();
        if (spriteCopy != nullptr)
        {
            spriteCopy->setFlippedX(sprite->isFlippedX());
            spriteCopy->setFlippedY(sprite->isFlippedY());
            spriteCopy->setBlendFunc(sprite->getBlendFunc());
        }
        copy = spriteCopy;
    }
    // Reached by nodes that are neither widgets nor sprites, and by a sprite that could not be
    // made; they become plain nodes that still carry the common properties and children.
    if (copy == nullptr)
    {
        copy = Node::create();
    }
    copyNodeProperties(copy, model);
    for (Node* child : model->getChildren())
    {
        if (Node* childCopy = cloneNode(child))
        {
            copy->addChild(childCopy, childCopy->getLocalZOrder());
        }
    }
    return copy;
}

// A point of the world inside the node's content rectangle.
bool containsWorldPoint(const Node* node, const Vec2& worldPoint)
{
    // Converting the point instead of the rectangle makes the test hold for rotated and scaled
    // nodes.
    Vec2 local = node->convertToNodeSpace(worldPoint);
    const Size& size = node->getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

} // namespace

Widget::Widget()
    : _touchEnabled(false), _swallowTouches(true), _highlight(false), _flippedX(false), _flippedY(false),
      _touchListener(nullptr)
{
}

Widget::~Widget()
{
    // The listener's callbacks hold a bare pointer to this widget, so it has to be removed before
    // the widget is gone.
    setTouchEnabled(false);
}

bool Widget::init()
{
    if (!Node::init())
    {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Widget::setTouchEnabled(bool enabled)
{
    // Keeps a repeated enable from overwriting the retained listener, which would leak it and
    // leave it registered.
    if (enabled == _touchEnabled)
    {
        return;
    }
    _touchEnabled = enabled;
    if (enabled)
    {
        _touchListener = EventListenerTouchOneByOne::create();
        _touchListener->retain();
        // Carries over a choice made while there was no listener.
        _touchListener->setSwallowTouches(_swallowTouches);
        // The bound methods are virtual, so an override such as Slider's is what gets called.
        _touchListener->onTouchBegan = CC_CALLBACK_2(Widget::onTouchBegan, this);
        _touchListener->onTouchMoved = CC_CALLBACK_2(Widget::onTouchMoved, this);
        _touchListener->onTouchEnded = CC_CALLBACK_2(Widget::onTouchEnded, this);
        _touchListener->onTouchCancelled = CC_CALLBACK_2(Widget::onTouchCancelled, this);
        if (_eventDispatcher != nullptr)
        {
            _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
        }
    }
    else if (_touchListener != nullptr)
    {
        if (_eventDispatcher != nullptr)
        {
            _eventDispatcher->removeEventListener(_touchListener);
        }
        _touchListener->release();
        _touchListener = nullptr;
        // Cleared here because onTouchEnded can no longer be relied on to do so for a touch in
        // progress.
        _highlight = false;
    }
}

void Widget::setSwallowTouches(bool swallow)
{
    _swallowTouches = swallow;
    if (_touchListener != nullptr)
    {
        _touchListener->setSwallowTouches(swallow);
    }
}

bool Widget::hitTest(const Vec2& worldPoint) const
{
    return containsWorldPoint(this, worldPoint);
}

// Begins at the parent, as the widget's own rectangle is hitTest's concern. A widget scrolled out
// of a ScrollView's window can still pass hitTest but fails here.
bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const
{
    for (const Node* ancestor = getParent(); ancestor != nullptr; ancestor = ancestor->getParent())
    {
        const Layout* layout = dynamic_cast<const Layout*>(ancestor);
        if (layout != nullptr && layout->isClippingEnabled() && !containsWorldPoint(layout, worldPoint))
        {
            return false;
        }
        const ClippingNode* clipper = dynamic_cast<const ClippingNode*>(ancestor);
        // An inverted clipper, or one without a stencil, rules nothing out.
        if (clipper != nullptr && clipper->getStencil() != nullptr && !clipper->isInverted())
        {
            // The stencil draws in the clipping node's space; its box is what shows.
            Vec2 local = clipper->convertToNodeSpace(worldPoint);
            if (!clipper->getStencil()->getBoundingBox().containsPoint(local))
            {
                return false;
            }
        }
    }
    return true;
}

bool Widget::isAncestorsVisible() const
{
    for (const Node* node = this; node != nullptr; node = node->getParent())
    {
        if (!node->isVisible())
        {
            return false;
        }
    }
    return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*)
{
    _highlight = false;
    _touchBeganPosition = touch->getLocation();
    // Returning false leaves the touch unclaimed: no callback fires and the later handlers are not
    // called for it.
    if (!isAncestorsVisible() || !hitTest(_touchBeganPosition) ||
        !isClippingParentContainsPoint(_touchBeganPosition))
    {
        return false;
    }
    _highlight = true;
    onPressStateChanged();
    dispatchTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*)
{
    _touchMovePosition = touch->getLocation();
    // Follows the finger out of the widget and back in; the value from the last move decides
    // between a click and a cancel in onTouchEnded.
    _highlight = hitTest(_touchMovePosition) && isClippingParentContainsPoint(_touchMovePosition);
    onPressStateChanged();
    dispatchTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*)
{
    _touchEndPosition = touch->getLocation();
    // Saved before it is cleared, so that onPressStateChanged and the callbacks find the widget
    // released. The end position is recorded but not tested again.
    bool inside = _highlight;
    _highlight = false;
    // A listener may remove the widget from the tree; keep it until the callbacks are done.
    retain();
    onPressStateChanged();
    if (inside)
    {
        // Inside, the order is the touch event, the click, then onTouchEndedInside; outside,
        // listeners get CANCELED and no click.
        dispatchTouchEvent(TouchEventType::ENDED);
        ccWidgetClickCallback click = _clickEventCallback;
        if (click)
        {
            click(this);
        }
        onTouchEndedInside();
    }
    else
    {
        dispatchTouchEvent(TouchEventType::CANCELED);
    }
    release();
}

void Widget::onTouchCancelled(Touch* touch, Event*)
{
    _touchEndPosition = touch->getLocation();
    _highlight = false;
    onPressStateChanged();
    dispatchTouchEvent(TouchEventType::CANCELED);
}

void Widget::dispatchTouchEvent(TouchEventType type)
{
    // A copy: the callback may replace itself.
    ccWidgetTouchCallback callback = _touchEventCallback;
    if (callback)
    {
        // Keeps the widget alive should the callback drop the last other reference.
        retain();
        callback(this, type);
        release();
    }
}

void Widget::setFlippedX(bool flippedX)
{
    // Read under the old flag and written back under the new one. With a scale of 2, flipping
    // stores -2 on the node while getScaleX still returns 2.
    float scaleX = getScaleX();
    _flippedX = flippedX;
    setScaleX(scaleX);
}

void Widget::setFlippedY(bool flippedY)
{
    float scaleY = getScaleY();
    _flippedY = flippedY;
    setScaleY(scaleY);
}

void Widget::setScale(float scale)
{
    // Uses the per-axis setters so that each flip keeps its sign.
    setScaleX(scale);
    setScaleY(scale);
}

void Widget::setScale(float scaleX, float scaleY)
{
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Widget::setScaleX(float scaleX)
{
    Node::setScaleX(_flippedX ? -scaleX : scaleX);
}

void Widget::setScaleY(float scaleY)
{
    Node::setScaleY(_flippedY ? -scaleY : scaleY);
}

float Widget::getScale() const
{
    // Stands for both axes, so after a call with two different scales only x is reported.
    return getScaleX();
}

float Widget::getScaleX() const
{
    return _flippedX ? -Node::getScaleX() : Node::getScaleX();
}

float Widget::getScaleY() const
{
    return _flippedY ? -Node::getScaleY() : Node::getScaleY();
}

Widget* Widget::clone()
{
    Widget* copy = createCloneInstance();
    if (copy == nullptr)
    {
        return nullptr;
    }
    copy->copyProperties(this);
    // Comes last, so children are added to a copy that already has its own size and state.
    copy->copyClonedWidgetChildren(this);
    return copy;
}

Widget* Widget::createCloneInstance()
{
    return Widget::create();
}

void Widget::copyProperties(Widget* model)
{
    copyNodeProperties(this, model);
    // For a flipped model with a scale of 2 the copy holds plain 2 so far; setting the flag alone
    // would make it read as -2, so the raw -2 is copied next.
    _flippedX = model->_flippedX;
    _flippedY = model->_flippedY;
    // The node copy above went through the flip-aware setters before the flags were set.
    Node::setScaleX(model->Node::getScaleX());
    Node::setScaleY(model->Node::getScaleY());
    setSwallowTouches(model->_swallowTouches);
    setTouchEnabled(model->_touchEnabled);
    _touchEventCallback = model->_touchEventCallback;
    _clickEventCallback = model->_clickEventCallback;
    // Runs after the general copy so that an override can correct it, as Text does with its
    // content size.
    copySpecialProperties(model);
}

void Widget::copySpecialProperties(Widget*) {}

void Widget::copyClonedWidgetChildren(Widget* model)
{
    // The model's renderer is made by the copy itself.
    const Node* renderer = model->getVirtualRenderer();
    // getChildren is virtual, so for a ScrollView this walks the inner container's children and
    // never meets the container itself.
    for (Node* child : model->getChildren())
    {
        if (child == renderer)
        {
            continue;
        }
        if (Node* childCopy = cloneNode(child))
        {
            addClonedChild(childCopy);
        }
    }
}

// Expects the order already copied onto the child, and passes it on because addChild without one
// need not keep it.
void Widget::addClonedChild(Node* child)
{
    addChild(child, child->getLocalZOrder());
}

} // namespace ui
} // namespace cocos2d
