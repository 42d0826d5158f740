/*
 * Keeps a tree of nodes and carries calls through it: entering and leaving the running scene,
 * cleanup, coordinate conversion and drawing. insertChild and detachChild do the linking behind
 * the add and remove calls, and insertChild keeps the child list sorted by z-order, which both
 * drawing walks rely on. The _running flag ties the parts together: it decides whether an added or
 * removed child gets enter or exit calls, and whether new actions and callbacks start paused.
 * Actions, timed callbacks and event listeners live in managers taken from the director, to which
 * the node forwards.
 */
#include "Scene/Node.h"

#include "Actions/ActionManager.h"
#include "Base/Director.h"
#include "Base/Scheduler.h"
#include "Input/EventDispatcher.h"
#include "Input/Touch.h"
#include "Renderer/GLProgramState.h"
#include "Scene/Scene.h"

#include <cmath>
#include <sstream>

namespace cocos2d {

namespace {
// Shared by all nodes and raised before use, so the first insertion gets 1. A reordered child
// takes a new number too, because it goes through insertChild again.
unsigned int s_globalOrderOfArrival = 0;
}

// The result is autoreleased: a caller that wants to keep it must retain it or add it to a parent.
Node* Node::create()
{
    Node* node = new (std::nothrow) Node();
    if (node && node->init())
    {
        node->autorelease();
        return node;
    }
    // Reached when init failed or the allocation gave null; deleting null does nothing.
    delete node;
    return nullptr;
}

Node::Node()
    : _parent(nullptr), _localZOrder(0), _orderOfArrival(0), _tag(INVALID_TAG), _userData(nullptr),
      _userObject(nullptr), _anchorPoint(0.0f, 0.0f), _scaleX(1.0f), _scaleY(1.0f), _rotation(0.0f),
      _ignoreAnchorPointForPosition(false), _visible(true), _realColor(Color3B::WHITE), _realOpacity(255),
      _cascadeColorEnabled(false), _cascadeOpacityEnabled(false), _running(false), _glProgramState(nullptr)
{
    // These three pointers are borrowed, not retained, so the managers must outlive the node.
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
}

Node::~Node()
{
    CC_SAFE_RELEASE(_userObject);
    CC_SAFE_RELEASE(_glProgramState);
    // Nothing may call back into a node that is gone.
    _eventDispatcher->removeEventListenersForTarget(this);
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    // A child may live on through someone else's reference, so its pointer to this parent is
    // cleared. The list itself is destroyed after this body, which is why it can still be walked
    // here.
    for (Node* child : _children)
    {
        child->_parent = nullptr;
    }
}

// Splits the stored text at white space and compares whole words: with "lesson warning", "warning"
// matches and "warn" does not. An empty list gives false.
bool Node::leavesRoomFor(const std::string& overlay) const
{
    std::istringstream words(_leavesRoomFor);
    for (std::string word; words >> word;)
        if (word == overlay)
            return true;
    return false;
}

bool Node::init()
{
    return true;
}

void Node::setUserObject(Ref* userObject)
{
    // Retain comes before release so that setting the object already held cannot drop its last
    // reference in between.
    CC_SAFE_RETAIN(userObject);
    CC_SAFE_RELEASE(_userObject);
    _userObject = userObject;
}

// ---- tree -----------------------------------------------------------------

void Node::addChild(Node* child)
{
    addChild(child, child->_localZOrder);
}

void Node::addChild(Node* child, int localZOrder)
{
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    child->_name = name;
    insertChild(child, localZOrder);
}

// The one place where a child gets its parent. The search runs from the back: with z-orders 0, 0,
// 5 and a new child at 0, the index goes from 3 past the 5 to 2 and stops there, as 0 is not
// greater than 0. The new child thus lands after its equals.
void Node::insertChild(Node* child, int localZOrder)
{
    if (child == nullptr || child->_parent != nullptr)
    {
        // A node has one parent; adding it twice would corrupt both trees.
        return;
    }
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = ++s_globalOrderOfArrival;
    size_t index = _children.size();
    // Keep drawing order: after every child with a lower or equal z-order.
    while (index > 0 && _children.at(index - 1)->_localZOrder > localZOrder)
    {
        --index;
    }
    _children.insert(index, child);
    child->_parent = this;
    Redraw::mark();
    // The child is already linked, so its handlers can use the parent. Under a parent that is not
    // running it waits for the parent's own onEnter.
    if (_running)
    {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Looks at direct children only and returns the first match in drawing order.
Node* Node::getChildByTag(int tag) const
{
    for (Node* child : _children)
    {
        if (child->_tag == tag)
        {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : _children)
    {
        if (child->_name == name)
        {
            return child;
        }
    }
    return nullptr;
}

Scene* Node::getScene() const
{
    const Node* top = this;
    while (top->_parent != nullptr)
    {
        top = top->_parent;
    }
    // The topmost node may be something other than a scene, as in a tree not yet attached; the
    // cast then gives null. A scene finds itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

void Node::removeFromParent()
{
    removeFromParentAndCleanup(true);
}

// The parent's list may hold the last reference, so the node can be gone when this returns.
void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent != nullptr)
    {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    // A negative index means the node is not a direct child, and the call does nothing.
    ptrdiff_t index = _children.getIndex(child);
    if (index >= 0)
    {
        detachChild(child, index, cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    Node* child = getChildByTag(tag);
    if (child != nullptr)
    {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    Node* child = getChildByName(name);
    if (child != nullptr)
    {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

// Takes the last child and reads the list afresh each time round, so exit handlers may change it
// meanwhile.
void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    while (!_children.empty())
    {
        detachChild(_children.back(), static_cast<ptrdiff_t>(_children.size()) - 1, cleanup);
    }
}

// Order matters: exit handlers and cleanup run while the child still has its parent and its place
// in the list. Without cleanup, its actions and callbacks stay paused and resume if it enters
// again.
void Node::detachChild(Node* child, ptrdiff_t index, bool doCleanup)
{
    // Hold the child until it is fully detached: the list's reference may be the last.
    child->retain();
    if (_running)
    {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup)
    {
        child->cleanup();
    }
    child->_parent = nullptr;
    // The exit handlers may have reordered the siblings; find the child again.
    ptrdiff_t current = _children.getIndex(child);
    // An exit handler may have taken the child out already. The old index is then past the end or
    // holds a sibling, so the test below erases nothing.
    if (current < 0)
    {
        current = index;
    }
    if (current < static_cast<ptrdiff_t>(_children.size()) && _children.at(static_cast<size_t>(current)) == child)
    {
        _children.erase(static_cast<size_t>(current));
    }
    Redraw::mark();
    child->release();
}

// Moves the child behind its siblings of equal z-order, even when the value is unchanged: A and B
// at 0 become B, A after reorderChild(A, 0).
void Node::reorderChild(Node* child, int localZOrder)
{
    ptrdiff_t index = _children.getIndex(child);
    if (index < 0)
    {
        return;
    }
    // Erasing drops the list's reference, so this one keeps the child alive until it is inserted
    // again. The parent is cleared because insertChild refuses a node that has one.
    child->retain();
    _children.erase(static_cast<size_t>(index));
    child->_parent = nullptr;
    bool wasRunning = _running;
    // Reinsert without re-entering: the child never left the running scene.
    _running = false;
    insertChild(child, localZOrder);
    _running = wasRunning;
    child->release();
}

void Node::setLocalZOrder(int localZOrder)
{
    // An equal value returns early, so the node keeps its place among its equals.
    if (localZOrder == _localZOrder)
    {
        return;
    }
    if (_parent != nullptr)
    {
        _parent->reorderChild(this, localZOrder);
    }
    else
    {
        // Without a parent the value is only stored; addChild(child) uses it later.
        _localZOrder = localZOrder;
    }
}

// ---- geometry -------------------------------------------------------------

void Node::setPosition(const Vec2& position)
{
    Redraw::set(_position, position);
}

// Writes the field directly and does not call the Vec2 overload. A subclass that must see each
// move has to override the other position setters as well.
void Node::setPosition(float x, float y)
{
    Redraw::set(_position, Vec2(x, y));
}

void Node::getPosition(float* x, float* y) const
{
    *x = _position.x;
    *y = _position.y;
}

void Node::setPositionX(float x)
{
    Redraw::set(_position.x, x);
}

void Node::setPositionY(float y)
{
    Redraw::set(_position.y, y);
}

// An anchor of (0.5, 0.5) on a 100 by 40 node gives (50, 20).
Vec2 Node::getAnchorPointInPoints() const
{
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}

void Node::setScale(float scale)
{
    Redraw::set(_scaleX, scale);
    Redraw::set(_scaleY, scale);
}

void Node::setScale(float scaleX, float scaleY)
{
    Redraw::set(_scaleX, scaleX);
    Redraw::set(_scaleY, scaleY);
}

// A point maps to (a*x + c*y + tx, b*x + d*y + ty), and tx and ty are chosen so that the anchor
// lands on the position. At 90 degrees, scale 1, position (100, 100) and anchor (50, 20), a and d
// are about 0, b is -1 and c is 1, so tx is 80 and ty is 150; the anchor maps to (20 + 80, -50 +
// 150), the position.
AffineTransform Node::getNodeToParentTransform() const
{
    // Scale, then rotate clockwise, then move the anchor point onto the position.
    float radians = CC_DEGREES_TO_RADIANS(_rotation);
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    float a = _scaleX * cosine;
    float b = -_scaleX * sine;
    float c = _scaleY * sine;
    float d = _scaleY * cosine;
    // With a zero anchor the node's origin lands on the position, and rotation and scale pivot
    // there too.
    Vec2 anchor = _ignoreAnchorPointForPosition ? Vec2::ZERO : getAnchorPointInPoints();
    float tx = _position.x - (a * anchor.x + c * anchor.y);
    float ty = _position.y - (b * anchor.x + d * anchor.y);
    return AffineTransform::make(a, b, c, d, tx, ty);
}

AffineTransform Node::getParentToNodeTransform() const
{
    return getNodeToParentTransform().invert();
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* ancestor = _parent; ancestor != nullptr; ancestor = ancestor->_parent)
    {
        // The outer transform stands on the left, the same order as in visit; swapping the two
        // would place nested nodes wrongly.
        transform = ancestor->getNodeToParentTransform().concat(transform);
    }
    return transform;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return getNodeToWorldTransform().invert();
}

// Built from the node's own content size; children that reach beyond it are not counted.
Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect(0.0f, 0.0f, _contentSize.width, _contentSize.height));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

// Subtracts the anchor after the conversion, so the anchor itself comes out as (0, 0). This holds
// even when the anchor is ignored for positioning.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    // The anchor is an offset in node space, so it is added before the transform.
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}

Vec2 Node::convertTouchToNodeSpaceAR(Touch* touch) const
{
    return convertToNodeSpaceAR(touch->getLocation());
}

// ---- colour ---------------------------------------------------------------

Color3B Node::getDisplayedColor() const
{
    // The parent's flag decides, not the node's own. The chain ends at the first parent that does
    // not cascade, so tints from further up do not reach this node.
    if (_parent == nullptr || !_parent->_cascadeColorEnabled)
    {
        return _realColor;
    }
    Color3B parentColor = _parent->getDisplayedColor();
    // The products are computed as int and the division rounds down: 200 under 128 gives 25600 /
    // 255 = 100, while a parent value of 255 changes nothing.
    return Color3B(static_cast<GLubyte>(_realColor.r * parentColor.r / 255),
                   static_cast<GLubyte>(_realColor.g * parentColor.g / 255),
                   static_cast<GLubyte>(_realColor.b * parentColor.b / 255));
}

GLubyte Node::getDisplayedOpacity() const
{
    if (_parent == nullptr || !_parent->_cascadeOpacityEnabled)
    {
        return _realOpacity;
    }
    // Half over half gives 128 * 128 / 255 = 64.
    return static_cast<GLubyte>(_realOpacity * _parent->getDisplayedOpacity() / 255);
}

// ---- life cycle -----------------------------------------------------------

void Node::onEnter()
{
    // Set before the children enter, so an action or callback started on this node from their
    // handlers does not start paused. An override must call this method, or the node stays marked
    // as not running and its children never hear of the entry.
    _running = true;
    resume();
    // The size is read again each turn because a handler may change the list.
    for (size_t i = 0; i < _children.size(); ++i)
    {
        _children.at(i)->onEnter();
    }
}

void Node::onEnterTransitionDidFinish()
{
    for (size_t i = 0; i < _children.size(); ++i)
    {
        _children.at(i)->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart()
{
    for (size_t i = 0; i < _children.size(); ++i)
    {
        _children.at(i)->onExitTransitionDidStart();
    }
}

void Node::onExit()
{
    // Only pauses; actions and callbacks are kept for the next onEnter to resume.
    pause();
    _running = false;
    for (size_t i = 0; i < _children.size(); ++i)
    {
        _children.at(i)->onExit();
    }
}

// Drops actions and timed callbacks for the whole subtree. Event listeners are left in place; the
// destructor removes them.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    for (size_t i = 0; i < _children.size(); ++i)
    {
        _children.at(i)->cleanup();
    }
}

// ---- actions --------------------------------------------------------------

Action* Node::runAction(Action* action)
{
    if (action != nullptr)
    {
        // The last argument is the paused flag: outside the running scene the action waits for the
        // resume in onEnter.
        _actionManager->addAction(action, this, !_running);
    }
    return action;
}

void Node::stopAllActions()
{
    _actionManager->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    _actionManager->removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    _actionManager->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag)
{
    return _actionManager->getActionByTag(tag, this);
}

ptrdiff_t Node::getNumberOfRunningActions() const
{
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

void Node::setActionManager(ActionManager* actionManager)
{
    if (actionManager != _actionManager)
    {
        // Must happen under the old manager: the destructor speaks only to the current one, so
        // actions left behind would keep a target that is gone.
        stopAllActions();
        _actionManager = actionManager;
    }
}

// ---- scheduling -----------------------------------------------------------

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    _scheduler->scheduleUpdate(this, priority, !_running);
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0.0f, CC_REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, CC_REPEAT_FOREVER, 0.0f);
}

// The repeat count covers runs after the first: 2 means three runs, and scheduleOnce passes 0.
void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    schedule(selector, 0.0f, 0, delay);
}

// The key names the callback for this node; unschedule and isScheduled need the same one.
void Node::schedule(const std::function<void(float)>& callback, const std::string& key)
{
    _scheduler->schedule(callback, this, 0.0f, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    _scheduler->schedule(callback, this, interval, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    _scheduler->schedule(callback, this, 0.0f, 0, delay, !_running, key);
}

void Node::unschedule(SEL_SCHEDULE selector)
{
    _scheduler->unschedule(selector, this);
}

void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

void Node::unscheduleAllCallbacks()
{
    _scheduler->unscheduleAllForTarget(this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const
{
    return _scheduler->isScheduled(selector, const_cast<Node*>(this));
}

bool Node::isScheduled(const std::string& key) const
{
    return _scheduler->isScheduled(key, const_cast<Node*>(this));
}

// Affects this node alone, not its children, and leaves _running as it is. Something scheduled
// later on a running node therefore does not start paused.
void Node::pause()
{
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
}

void Node::resume()
{
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
}

void Node::setScheduler(Scheduler* scheduler)
{
    if (scheduler != _scheduler)
    {
        // Clears the old scheduler first, for the same reason as in setActionManager.
        unscheduleAllCallbacks();
        _scheduler = scheduler;
    }
}

void Node::setEventDispatcher(EventDispatcher* dispatcher)
{
    if (dispatcher != _eventDispatcher)
    {
        _eventDispatcher->removeEventListenersForTarget(this);
        _eventDispatcher = dispatcher;
    }
}

// ---- drawing --------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!_visible)
    {
        return;
    }
    AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
    // The count is taken once, so the child list must not change during the walk. Because the list
    // is sorted, the children below zero come first: with z-orders -1, 0, 3 the -1 is drawn, then
    // this node, then 0 and 3.
    size_t count = _children.size();
    size_t i = 0;
    // Children below zero are drawn behind their parent.
    for (; i < count && _children.at(i)->_localZOrder < 0; ++i)
    {
        _children.at(i)->visit(renderer, transform, parentFlags);
    }
    draw(renderer, transform, parentFlags);
    for (; i < count; ++i)
    {
        _children.at(i)->visit(renderer, transform, parentFlags);
    }
}

void Node::draw(Renderer*, const AffineTransform&, uint32_t) {}

void Node::visit()
{
    // Starts from the identity, so the transforms of any ancestors are left out while the node's
    // own still applies.
    visit(Director::getInstance()->getRenderer(), AffineTransform::IDENTITY, 0);
}

void Node::setGLProgram(GLProgram* program)
{
    // Null clears the state, which brings back the drawing class's default.
    setGLProgramState(program != nullptr ? GLProgramState::getOrCreateWithGLProgram(program) : nullptr);
}

GLProgram* Node::getGLProgram() const
{
    return _glProgramState != nullptr ? _glProgramState->getGLProgram() : nullptr;
}

void Node::setGLProgramState(GLProgramState* programState)
{
    if (programState == _glProgramState)
    {
        return;
    }
    // The node holds one reference to its state, given back here or in the destructor.
    CC_SAFE_RETAIN(programState);
    CC_SAFE_RELEASE(_glProgramState);
    _glProgramState = programState;
    Redraw::mark();
}

// Follows the same order as visit, and the two must be changed together. Only visibility from this
// node downwards is tested, so a hidden ancestor does not stop the walk. The visitor must not add
// or remove children of a node being walked, as the count is fixed beforehand.
void Node::visitVisibleInDrawOrder(const std::function<void(Node*)>& visitor)
{
    if (!_visible)
    {
        return;
    }
    size_t count = _children.size();
    size_t i = 0;
    for (; i < count && _children.at(i)->_localZOrder < 0; ++i)
    {
        _children.at(i)->visitVisibleInDrawOrder(visitor);
    }
    visitor(this);
    for (; i < count; ++i)
    {
        _children.at(i)->visitVisibleInDrawOrder(visitor);
    }
}

} // namespace cocos2d
