/*
 * Moves an inner container beneath a clipping view, either at once or over several frames. The
 * scrollTo and jumpTo methods work out a destination and hand it to startAutoScrollToDestination,
 * which either jumps or records a start, a delta and a duration for update to interpolate.
 * Positions from jumps, timed scrolls and resizes all pass through clampInnerPosition, which holds
 * each coordinate between a minimum of 0 or less and 0. The child methods forward to the
 * container, so callers see its children as the view's own. The container exists only once init
 * has succeeded; setContentSize and the destructor allow for its absence.
 */
#include "UI/ScrollView.h"

#include "Base/Director.h"
#include "Base/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {
namespace ui {

ScrollView::ScrollView()
    : _innerContainer(nullptr), _direction(Direction::VERTICAL), _scrollBarEnabled(true), _bounceEnabled(false),
      _autoScrolling(false), _autoScrollAttenuate(true), _autoScrollTotalTime(0.0f), _autoScrollAccumulatedTime(0.0f)
{
}

ScrollView::~ScrollView()
{
    // Balances the retain in init; the macro does nothing while the pointer is still null.
    CC_SAFE_RELEASE(_innerContainer);
}

bool ScrollView::init()
{
    if (!Layout::init())
    {
        return false;
    }
    _innerContainer = Layout::create();
    // The view holds its own reference, so the pointer stays valid until the destructor whatever
    // happens to the container in the tree.
    _innerContainer->retain();
    // With this anchor the container's position is its lower left corner, which the arithmetic of
    // the minimums relies on.
    _innerContainer->setAnchorPoint(Vec2::ZERO);
    // Calls Node's version because this class's addChild would add the container to itself.
    Node::addChild(_innerContainer, 1);
    setClippingEnabled(true);
    return true;
}

void ScrollView::onEnter()
{
    Layout::onEnter();
    // onExit leaves _autoScrolling as it is, so a scroll interrupted by leaving goes on from its
    // accumulated time once update is scheduled again.
    scheduleUpdate();
    // Its update does something only while it scrolls by itself.
    _scheduler->setQuietWhile(this, [this] { return !_autoScrolling; });
}

void ScrollView::onExit()
{
    unscheduleUpdate();
    Layout::onExit();
}

// A container 300 high in a view 100 high gives -200, the position at which the top edges meet. A
// container no higher than the view gives 0, which leaves no room to move.
float ScrollView::getMinInnerY() const
{
    return std::min(0.0f, _contentSize.height - _innerContainer->getContentSize().height);
}

float ScrollView::getMinInnerX() const
{
    return std::min(0.0f, _contentSize.width - _innerContainer->getContentSize().width);
}

// Both minimums are 0 or less, so the result lies between the minimum and 0. With a minimum of
// -200, a y of -250 becomes -200 and a y of 30 becomes 0.
Vec2 ScrollView::clampInnerPosition(const Vec2& position) const
{
    return Vec2(std::min(0.0f, std::max(getMinInnerX(), position.x)),
                std::min(0.0f, std::max(getMinInnerY(), position.y)));
}

void ScrollView::setContentSize(const Size& contentSize)
{
    Layout::setContentSize(contentSize);
    // A size set before init is only stored, as there is no container to fit yet.
    if (_innerContainer != nullptr)
    {
        setInnerContainerSize(_innerContainer->getContentSize());
    }
}

void ScrollView::setInnerContainerSize(const Size& size)
{
    Size clamped(std::max(size.width, _contentSize.width), std::max(size.height, _contentSize.height));
    _innerContainer->setContentSize(clamped);
    // The y given here is the minimum itself, and x goes back to 0. The earlier scroll position is
    // lost even when the size is unchanged, so a call to setContentSize also returns the view to
    // its top left.
    _innerContainer->setPosition(clampInnerPosition(Vec2(0.0f, _contentSize.height - clamped.height)));
}

const Size& ScrollView::getInnerContainerSize() const
{
    return _innerContainer->getContentSize();
}

// During a timed scroll this holds only until the next update, which places the container from the
// recorded start; call stopAutoScroll first to make it last.
void ScrollView::setInnerContainerPosition(const Vec2& position)
{
    _innerContainer->setPosition(clampInnerPosition(position));
}

const Vec2& ScrollView::getInnerContainerPosition() const
{
    return _innerContainer->getPosition();
}

void ScrollView::startAutoScrollToDestination(const Vec2& destination, float timeInSec, bool attenuated)
{
    // Clamped before the delta is taken, so the motion spreads over the distance that can really
    // be covered instead of hitting the edge early.
    Vec2 target = clampInnerPosition(destination);
    // The negated test also sends NaN to the jump, and it keeps update from dividing by a total
    // time of zero.
    if (!(timeInSec > 0.0f))
    {
        _autoScrolling = false;
        setInnerContainerPosition(target);
        return;
    }
    _autoScrolling = true;
    _autoScrollAttenuate = attenuated;
    // Starting from the present position lets a new scroll take over smoothly from one under way.
    _autoScrollStartPosition = getInnerContainerPosition();
    _autoScrollTargetDelta = target - _autoScrollStartPosition;
    _autoScrollTotalTime = timeInSec;
    _autoScrollAccumulatedTime = 0.0f;
}

void ScrollView::update(float delta)
{
    if (!_autoScrolling)
    {
        return;
    }
    // Without this cap the time slept would count as scrolling time, and a short scroll could
    // finish on its first frame.
    if (Director::getInstance()->isAfterSleep())
    {
        // The loop slept while it stood; the scroll began with the input that woke it.
        delta = std::min(delta, Director::getInstance()->getAnimationInterval());
    }
    // A zero, negative or NaN delta adds nothing, so progress cannot run backwards.
    if (delta > 0.0f)
    {
        _autoScrollAccumulatedTime += delta;
    }
    float percentage = std::min(1.0f, _autoScrollAccumulatedTime / _autoScrollTotalTime);
    if (_autoScrollAttenuate)
    {
        // Ease out: fast at first, slowing to a stop.
        float remaining = percentage - 1.0f;
        // The odd power keeps the negative sign of remaining. Halfway through, -0.5 to the fifth
        // is -0.03125, so 96.875 percent of the way is done; at the end the result is exactly 1.
        percentage = remaining * remaining * remaining * remaining * remaining + 1.0f;
    }
    setInnerContainerPosition(_autoScrollStartPosition + _autoScrollTargetDelta * percentage);
    // Tested after the move, so the last step has already placed the container at the full delta.
    if (_autoScrollAccumulatedTime >= _autoScrollTotalTime)
    {
        _autoScrolling = false;
    }
}

void ScrollView::scrollToTop(float timeInSec, bool attenuated)
{
    // The present x is passed along so that only y changes. The top shows at the minimum because y
    // grows upwards.
    startAutoScrollToDestination(Vec2(getInnerContainerPosition().x, getMinInnerY()), timeInSec, attenuated);
}

void ScrollView::scrollToBottom(float timeInSec, bool attenuated)
{
    startAutoScrollToDestination(Vec2(getInnerContainerPosition().x, 0.0f), timeInSec, attenuated);
}

void ScrollView::scrollToLeft(float timeInSec, bool attenuated)
{
    startAutoScrollToDestination(Vec2(0.0f, getInnerContainerPosition().y), timeInSec, attenuated);
}

void ScrollView::scrollToRight(float timeInSec, bool attenuated)
{
    startAutoScrollToDestination(Vec2(getMinInnerX(), getInnerContainerPosition().y), timeInSec, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float timeInSec, bool attenuated)
{
    float minY = getMinInnerY();
    // With a minimum of -200, 0 percent gives -200, 25 gives -150 and 100 gives 0. A percent
    // outside 0 to 100 is caught by the clamp on the destination.
    startAutoScrollToDestination(Vec2(getInnerContainerPosition().x, minY - minY * percent / 100.0f), timeInSec,
                                 attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float timeInSec, bool attenuated)
{
    // Not reversed as the vertical one is: with a minimum of -400, 25 percent gives -100.
    startAutoScrollToDestination(Vec2(getMinInnerX() * percent / 100.0f, getInnerContainerPosition().y), timeInSec,
                                 attenuated);
}

void ScrollView::jumpToTop()
{
    // A time of zero takes the immediate branch, which also ends a timed scroll under way.
    scrollToTop(0.0f, false);
}

void ScrollView::jumpToBottom()
{
    scrollToBottom(0.0f, false);
}

void ScrollView::jumpToPercentVertical(float percent)
{
    scrollToPercentVertical(percent, 0.0f, false);
}

void ScrollView::jumpToPercentHorizontal(float percent)
{
    scrollToPercentHorizontal(percent, 0.0f, false);
}

void ScrollView::stopAutoScroll()
{
    _autoScrolling = false;
}

void ScrollView::stopOverallScroll()
{
    stopAutoScroll();
}

float ScrollView::getScrolledPercentVertical() const
{
    float minY = getMinInnerY();
    // Nothing can scroll in this case, and the division below would be by zero.
    if (minY >= 0.0f)
    {
        return 0.0f;
    }
    // The inverse of scrollToPercentVertical: -150 with a minimum of -200 gives 1 - 0.75, which is
    // 25 percent.
    return (1.0f - getInnerContainerPosition().y / minY) * 100.0f;
}

float ScrollView::getScrolledPercentHorizontal() const
{
    float minX = getMinInnerX();
    if (minX >= 0.0f)
    {
        return 0.0f;
    }
    return getInnerContainerPosition().x / minX * 100.0f;
}

void ScrollView::addChild(Node* child)
{
    _innerContainer->addChild(child);
}

void ScrollView::addChild(Node* child, int localZOrder)
{
    _innerContainer->addChild(child, localZOrder);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag)
{
    _innerContainer->addChild(child, localZOrder, tag);
}

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name)
{
    _innerContainer->addChild(child, localZOrder, name);
}

Node* ScrollView::getChildByTag(int tag) const
{
    return _innerContainer->getChildByTag(tag);
}

Node* ScrollView::getChildByName(const std::string& name) const
{
    return _innerContainer->getChildByName(name);
}

Vector<Node*>& ScrollView::getChildren()
{
    return _innerContainer->getChildren();
}

const Vector<Node*>& ScrollView::getChildren() const
{
    // The cast selects the const overload; the pointer itself leads to a non-const Layout even in
    // a const method.
    return static_cast<const Layout*>(_innerContainer)->getChildren();
}

ptrdiff_t ScrollView::getChildrenCount() const
{
    return _innerContainer->getChildrenCount();
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    _innerContainer->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren()
{
    _innerContainer->removeAllChildren();
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup)
{
    _innerContainer->removeAllChildrenWithCleanup(cleanup);
}

Widget* ScrollView::createCloneInstance()
{
    return ScrollView::create();
}

void ScrollView::copySpecialProperties(Widget* model)
{
    Layout::copySpecialProperties(model);
    if (ScrollView* view = dynamic_cast<ScrollView*>(model))
    {
        _direction = view->_direction;
        _scrollBarEnabled = view->_scrollBarEnabled;
        _bounceEnabled = view->_bounceEnabled;
        // The size has to come before the position, since setting it resets the position and the
        // clamp depends on it. A timed scroll running in the model is not carried over.
        setInnerContainerSize(view->getInnerContainerSize());
        setInnerContainerPosition(view->getInnerContainerPosition());
    }
}

void ScrollView::addClonedChild(Node* child)
{
    addChild(child, child->getLocalZOrder());
}

} // namespace ui
} // namespace cocos2d
