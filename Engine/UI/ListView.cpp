/*
 * Keeps a scroll view's widget children in a row and scrolls to chosen ones. The child tree holds
 * every child, while _items holds the widgets in layout order, so adding and removing must update
 * both before doLayout runs. doLayout sizes the inner container from the items, paddings and
 * margin, then places each item from a running cursor. The closest-item searches and the jumps and
 * scrolls work from those positions, in the inner container's coordinates.
 */
#include "UI/ListView.h"

#include <algorithm>

namespace cocos2d {
namespace ui {

// CENTER_VERTICAL has an effect in a horizontal list only; in the vertical list that init sets up
// it falls to the default case, so items stand at the left until setGravity is called.
ListView::ListView()
    : _gravity(Gravity::CENTER_VERTICAL), _itemsMargin(0.0f), _leftPadding(0.0f), _topPadding(0.0f),
      _rightPadding(0.0f), _bottomPadding(0.0f), _scrollTime(1.0f)
{
}

bool ListView::init()
{
    if (!ScrollView::init())
    {
        return false;
    }
    setDirection(Direction::VERTICAL);
    return true;
}

// Children that are not widgets stay in the tree but are not laid out. The contains check keeps an
// item from taking two places in the row.
void ListView::takeItem(Node* child)
{
    if (Widget* item = dynamic_cast<Widget*>(child))
    {
        if (!_items.contains(item))
        {
            _items.pushBack(item);
        }
    }
}

void ListView::addChild(Node* child)
{
    addChild(child, child->getLocalZOrder(), child->getName());
}

void ListView::addChild(Node* child, int localZOrder)
{
    addChild(child, localZOrder, child->getName());
}

void ListView::addChild(Node* child, int localZOrder, int tag)
{
    ScrollView::addChild(child, localZOrder, tag);
    takeItem(child);
    doLayout();
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name)
{
    ScrollView::addChild(child, localZOrder, name);
    takeItem(child);
    doLayout();
}

void ListView::removeChild(Node* child, bool cleanup)
{
    if (Widget* item = dynamic_cast<Widget*>(child))
    {
        // The list keeps the item alive until the tree has let go of it.
        item->retain();
        _items.eraseObject(item);
        ScrollView::removeChild(child, cleanup);
        item->release();
    }
    else
    {
        ScrollView::removeChild(child, cleanup);
    }
    // Laid out last, when the item has left _items, so that the items after it close the gap.
    doLayout();
}

void ListView::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup)
{
    _items.clear();
    ScrollView::removeAllChildrenWithCleanup(cleanup);
    doLayout();
}

void ListView::pushBackCustomItem(Widget* item)
{
    if (item != nullptr)
    {
        addChild(item);
    }
}

// Ignores null and an item already in the list. The item enters _items at its place first and then
// goes to the base class directly, because this class's addChild would put it at the end.
void ListView::insertCustomItem(Widget* item, ptrdiff_t index)
{
    if (item == nullptr || _items.contains(item))
    {
        return;
    }
    // The sign is tested before the cast, since a negative index would turn into a huge size_t and
    // append. With 4 items, -3 gives 0 and 9 gives 4.
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), _items.size());
    _items.insert(at, item);
    ScrollView::addChild(item, item->getLocalZOrder(), item->getName());
    doLayout();
}

void ListView::removeLastItem()
{
    if (!_items.empty())
    {
        removeItem(static_cast<ptrdiff_t>(_items.size()) - 1);
    }
}

void ListView::removeItem(ptrdiff_t index)
{
    if (Widget* item = getItem(index))
    {
        removeChild(item, true);
    }
}

void ListView::removeAllItems()
{
    removeAllChildren();
}

Widget* ListView::getItem(ptrdiff_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= _items.size())
    {
        return nullptr;
    }
    return _items.at(static_cast<size_t>(index));
}

ptrdiff_t ListView::getIndex(Widget* item) const
{
    return item == nullptr ? -1 : _items.getIndex(item);
}

void ListView::setGravity(Gravity gravity)
{
    _gravity = gravity;
    doLayout();
}

void ListView::setItemsMargin(float margin)
{
    _itemsMargin = margin;
    doLayout();
}

void ListView::setPadding(float left, float top, float right, float bottom)
{
    _leftPadding = left;
    _topPadding = top;
    _rightPadding = right;
    _bottomPadding = bottom;
    // One layout serves all four paddings; the single setters lay out once each.
    doLayout();
}

void ListView::setLeftPadding(float padding)
{
    _leftPadding = padding;
    doLayout();
}

void ListView::setTopPadding(float padding)
{
    _topPadding = padding;
    doLayout();
}

void ListView::setRightPadding(float padding)
{
    _rightPadding = padding;
    doLayout();
}

void ListView::setBottomPadding(float padding)
{
    _bottomPadding = padding;
    doLayout();
}

void ListView::setDirection(Direction direction)
{
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::setContentSize(const Size& contentSize)
{
    // The base call comes first because doLayout reads the new _contentSize.
    ScrollView::setContentSize(contentSize);
    doLayout();
}

void ListView::doLayout()
{
    // Setters may run before the inner container exists; their values are stored and take effect
    // at a later layout.
    if (_innerContainer == nullptr)
    {
        return;
    }
    const bool horizontal = _direction == Direction::HORIZONTAL;
    // Three items 40 high with margin 10 and paddings of 5 at both ends need 10 + 120 + 20 = 150.
    // The margin counts between items only, so one item adds none.
    float length = horizontal ? _leftPadding + _rightPadding : _topPadding + _bottomPadding;
    for (Widget* item : _items)
    {
        length += horizontal ? item->getContentSize().width : item->getContentSize().height;
    }
    if (_items.size() > 1)
    {
        length += _itemsMargin * static_cast<float>(_items.size() - 1);
    }
    Size wanted = horizontal ? Size(length, _contentSize.height) : Size(_contentSize.width, length);
    // The container is never smaller than the view: a length of 150 stays 150 in a view 100 high
    // but becomes 200 in a view 200 high.
    Size inner(std::max(wanted.width, _contentSize.width), std::max(wanted.height, _contentSize.height));
    if (!inner.equals(getInnerContainerSize()))
    {
        setInnerContainerSize(inner);
    }

    // Node y goes upwards, so a vertical list starts at the top edge and counts down. In a
    // container 150 high with top padding 5, the first item, 40 high with anchor 0.5, gets y = 145
    // - 20 = 125; with margin 10 the cursor then drops to 95.
    float cursor = horizontal ? _leftPadding : inner.height - _topPadding;
    for (Widget* item : _items)
    {
        const Size& size = item->getContentSize();
        const Vec2& anchor = item->getAnchorPoint();
        Vec2 position;
        if (horizontal)
        {
            position.x = cursor + size.width * anchor.x;
            cursor += size.width + _itemsMargin;
            switch (_gravity)
            {
            case Gravity::BOTTOM: position.y = _bottomPadding + size.height * anchor.y; break;
            case Gravity::CENTER_VERTICAL:
                position.y = (inner.height + _bottomPadding - _topPadding) / 2.0f - size.height * (0.5f - anchor.y);
                break;
            default: position.y = inner.height - _topPadding - size.height * (1.0f - anchor.y); break;
            }
        }
        else
        {
            position.y = cursor - size.height * (1.0f - anchor.y);
            cursor -= size.height + _itemsMargin;
            switch (_gravity)
            {
            case Gravity::RIGHT: position.x = inner.width - _rightPadding - size.width * (1.0f - anchor.x); break;
            case Gravity::CENTER_HORIZONTAL:
                // Centres between the paddings, not in the whole width: width 200 with left
                // padding 20 has its middle at 110, so an item 60 wide with anchor 0 gets x = 80.
                position.x = (inner.width + _leftPadding - _rightPadding) / 2.0f - size.width * (0.5f - anchor.x);
                break;
            default: position.x = _leftPadding + size.width * anchor.x; break;
            }
        }
        item->setPosition(position);
    }
}

// Steps back from the position to the item's lower left corner, then forward to the wanted point.
// Position (100, 50), size (40, 20) and anchor (0.5, 0.5) give the corner (80, 40);
// itemAnchorPoint (1, 1) then gives (120, 60).
Vec2 ListView::itemPointWithAnchor(const Widget* item, const Vec2& itemAnchorPoint) const
{
    const Size& size = item->getContentSize();
    Vec2 origin = item->getPosition() - Vec2(size.width * item->getAnchorPoint().x, size.height * item->getAnchorPoint().y);
    return origin + Vec2(size.width * itemAnchorPoint.x, size.height * itemAnchorPoint.y);
}

Widget* ListView::getClosestItemToPosition(const Vec2& targetPosition, const Vec2& itemAnchorPoint) const
{
    Widget* closest = nullptr;
    float closestDistance = 0.0f;
    for (Widget* item : _items)
    {
        float distance = itemPointWithAnchor(item, itemAnchorPoint).distanceSquared(targetPosition);
        // Squared distances order the same as real ones. The null test takes the first item
        // whatever its distance; an empty list returns null.
        if (closest == nullptr || distance < closestDistance)
        {
            closest = item;
            closestDistance = distance;
        }
    }
    return closest;
}

Widget* ListView::getClosestItemToPositionInCurrentView(const Vec2& positionRatioInView,
                                                        const Vec2& itemAnchorPoint) const
{
    // The negated container position is the view's lower left corner in container coordinates: at
    // y = -50, the middle of a view 100 high is 50 + 50 = 100.
    Vec2 target = -getInnerContainerPosition();
    target.x += _contentSize.width * positionRatioInView.x;
    target.y += _contentSize.height * positionRatioInView.y;
    return getClosestItemToPosition(target, itemAnchorPoint);
}

// The index must be valid, as the item is used without a check; callers test getItem first. For
// the middle of a view 100 high and an item point at y = 75, the container goes to 50 - 75 = -25.
Vec2 ListView::itemScrollDestination(ptrdiff_t itemIndex, const Vec2& positionRatioInView,
                                     const Vec2& itemAnchorPoint) const
{
    Widget* item = getItem(itemIndex);
    Vec2 pointInView(_contentSize.width * positionRatioInView.x, _contentSize.height * positionRatioInView.y);
    return pointInView - itemPointWithAnchor(item, itemAnchorPoint);
}

void ListView::jumpToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint)
{
    if (getItem(itemIndex) != nullptr)
    {
        // A running auto scroll would otherwise carry the container away from the new position.
        stopAutoScroll();
        setInnerContainerPosition(itemScrollDestination(itemIndex, positionRatioInView, itemAnchorPoint));
    }
}

void ListView::scrollToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint)
{
    scrollToItem(itemIndex, positionRatioInView, itemAnchorPoint, _scrollTime);
}

void ListView::scrollToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                            float timeInSec)
{
    if (getItem(itemIndex) != nullptr)
    {
        startAutoScrollToDestination(itemScrollDestination(itemIndex, positionRatioInView, itemAnchorPoint),
                                     timeInSec, true);
    }
}

Widget* ListView::createCloneInstance()
{
    return ListView::create();
}

void ListView::copySpecialProperties(Widget* model)
{
    ScrollView::copySpecialProperties(model);
    if (ListView* list = dynamic_cast<ListView*>(model))
    {
        _gravity = list->_gravity;
        _itemsMargin = list->_itemsMargin;
        _leftPadding = list->_leftPadding;
        _topPadding = list->_topPadding;
        _rightPadding = list->_rightPadding;
        _bottomPadding = list->_bottomPadding;
        _scrollTime = list->_scrollTime;
    }
}

// Goes through this class's addChild, so cloned widgets become items too.
void ListView::addClonedChild(Node* child)
{
    addChild(child, child->getLocalZOrder());
}

} // namespace ui
} // namespace cocos2d
