#pragma once

#include "Base/AffineTransform.h"
#include "Base/Color3B.h"
#include "Base/Rect.h"
#include "Base/Redraw.h"
#include "Base/Ref.h"
#include "Base/Size.h"
#include "Base/Vec2.h"
#include "Base/Vector.h"

#include <cstdint>
#include <functional>
#include <string>

namespace cocos2d {

class Action;
class ActionManager;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class Renderer;
class Scene;
class Scheduler;
class Touch;

// A node of the scene graph: a transform, a colour, and children kept in
// drawing order (local z-order, then the order they were added in).
class Node : public Ref
{
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();

    // The tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual Node* getChildByTag(int tag) const;
    // A direct child only; the first in drawing order.
    virtual Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByName(const std::string& name) const
    {
        return static_cast<T>(getChildByName(name));
    }
    virtual Vector<Node*>& getChildren() { return _children; }
    virtual const Vector<Node*>& getChildren() const { return _children; }
    virtual ptrdiff_t getChildrenCount() const { return static_cast<ptrdiff_t>(_children.size()); }
    virtual void setParent(Node* parent) { _parent = parent; }
    virtual Node* getParent() { return _parent; }
    virtual const Node* getParent() const { return _parent; }
    // The scene this node is part of, or null.
    virtual Scene* getScene() const;

    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);

    virtual void setLocalZOrder(int localZOrder);
    virtual int getLocalZOrder() const { return _localZOrder; }
    virtual void setTag(int tag) { _tag = tag; }
    virtual int getTag() const { return _tag; }
    virtual void setName(const std::string& name) { _name = name; }
    virtual const std::string& getName() const { return _name; }
    virtual void setUserData(void* userData) { _userData = userData; }
    // A picture laid out to run past the screen's edge on purpose (a backdrop, a mist).
    void setBleeding(bool bleeding) { _bleeding = bleeding; }
    bool isBleeding() const { return _bleeding; }
    // The place this node marks is left free, on its screen, for what comes over it: the overlays
    // named, as words ("lesson warning").
    void setLeavesRoomFor(const std::string& overlays) { _leavesRoomFor = overlays; }
    const std::string& getLeavesRoomFor() const { return _leavesRoomFor; }
    bool leavesRoomFor(const std::string& overlay) const;
    virtual void* getUserData() { return _userData; }
    virtual const void* getUserData() const { return _userData; }
    virtual void setUserObject(Ref* userObject);
    virtual Ref* getUserObject() { return _userObject; }

    // Geometry, in the parent's space.
    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    virtual const Vec2& getPosition() const { return _position; }
    virtual void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x);
    virtual float getPositionX() const { return _position.x; }
    virtual void setPositionY(float y);
    virtual float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(const Vec2& anchorPoint) { Redraw::set(_anchorPoint, anchorPoint); }
    virtual const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& contentSize) { Redraw::set(_contentSize, contentSize); }
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual float getScale() const { return _scaleX; }
    virtual void setScaleX(float scaleX) { Redraw::set(_scaleX, scaleX); }
    virtual float getScaleX() const { return _scaleX; }
    virtual void setScaleY(float scaleY) { Redraw::set(_scaleY, scaleY); }
    virtual float getScaleY() const { return _scaleY; }
    // Degrees, clockwise.
    virtual void setRotation(float rotation) { Redraw::set(_rotation, rotation); }
    virtual float getRotation() const { return _rotation; }
    // When set, the position places the lower-left corner instead of the anchor point.
    virtual void setIgnoreAnchorPointForPosition(bool ignore) { Redraw::set(_ignoreAnchorPointForPosition, ignore); }
    virtual bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;
    virtual AffineTransform getNodeToParentTransform() const;
    virtual AffineTransform getParentToNodeTransform() const;
    virtual AffineTransform getNodeToWorldTransform() const;
    virtual AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, with node points measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(Touch* touch) const;

    // Visibility and colour.
    virtual void setVisible(bool visible) { Redraw::set(_visible, visible); }
    virtual bool isVisible() const { return _visible; }
    virtual void setColor(const Color3B& color) { Redraw::set(_realColor, color); }
    virtual const Color3B& getColor() const { return _realColor; }
    // The colour as drawn: own colour tinted by every cascading ancestor.
    virtual Color3B getDisplayedColor() const;
    virtual void setCascadeColorEnabled(bool enabled) { Redraw::set(_cascadeColorEnabled, enabled); }
    virtual bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void setOpacity(GLubyte opacity) { Redraw::set(_realOpacity, opacity); }
    virtual GLubyte getOpacity() const { return _realOpacity; }
    virtual GLubyte getDisplayedOpacity() const;
    virtual void setCascadeOpacityEnabled(bool enabled) { Redraw::set(_cascadeOpacityEnabled, enabled); }
    virtual bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }

    // Life in the running scene: entering resumes the node's actions and
    // callbacks, leaving pauses them, cleanup drops them.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    virtual void cleanup();
    virtual bool isRunning() const { return _running; }

    // Actions; a node outside the running scene keeps them paused.
    virtual Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    ptrdiff_t getNumberOfRunningActions() const;
    virtual void setActionManager(ActionManager* actionManager);
    virtual ActionManager* getActionManager() { return _actionManager; }

    // Callbacks: update(float) once per frame, and timed selectors.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float delta);
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(SEL_SCHEDULE selector);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;
    virtual void pause();
    virtual void resume();
    virtual void setScheduler(Scheduler* scheduler);
    virtual Scheduler* getScheduler() { return _scheduler; }
    virtual void setEventDispatcher(EventDispatcher* dispatcher);
    virtual EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // Drawing: visit walks the visible tree in drawing order, draw paints one node.
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags);
    // Visits the subtree as the root of a drawing, through the director's renderer.
    void visit();

    // The program a node draws with, and its uniform values; null means the
    // drawing class's default. Setting a program uses that program's shared state.
    virtual void setGLProgram(GLProgram* program);
    virtual GLProgram* getGLProgram() const;
    virtual void setGLProgramState(GLProgramState* programState);
    virtual GLProgramState* getGLProgramState() const { return _glProgramState; }

    // Calls visitor on every visible node of the subtree in drawing order;
    // an invisible node hides its whole subtree.
    void visitVisibleInDrawOrder(const std::function<void(Node*)>& visitor);

    // Public so that the game's own node classes can construct in place; use create().
    Node();
    virtual ~Node();

protected:
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, ptrdiff_t index, bool doCleanup);

    Node* _parent;
    Vector<Node*> _children;
    int _localZOrder;
    // Breaks ties between children of equal z-order: the later added is drawn later.
    unsigned int _orderOfArrival;
    int _tag;
    std::string _name;
    void* _userData;
    Ref* _userObject;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX;
    float _scaleY;
    float _rotation;
    bool _ignoreAnchorPointForPosition;

    bool _visible;
    bool _bleeding = false;
    std::string _leavesRoomFor;
    Color3B _realColor;
    GLubyte _realOpacity;
    bool _cascadeColorEnabled;
    bool _cascadeOpacityEnabled;

    bool _running;
    Scheduler* _scheduler;
    ActionManager* _actionManager;
    EventDispatcher* _eventDispatcher;

    GLProgramState* _glProgramState;
};

} // namespace cocos2d
