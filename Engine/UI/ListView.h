#pragma once

#include "UI/ScrollView.h"

namespace cocos2d {
namespace ui {

// A scroll view whose widget children are items laid out in a row: top to
// bottom (vertical) or left to right (horizontal), with paddings at the
// ends and sides and a margin between items. The inner container is sized to
// hold them; the layout follows every change of the items at once. Item
// places come from their content sizes and anchor points, not their scale.
class ListView : public ScrollView
{
public:
    // Across the list: LEFT, RIGHT, CENTER_HORIZONTAL for a vertical list, TOP,
    // BOTTOM, CENTER_VERTICAL for a horizontal one; any other value places
    // items at the left (top) side.
    enum class Gravity
    {
        LEFT,
        RIGHT,
        CENTER_HORIZONTAL,
        TOP,
        BOTTOM,
        CENTER_VERTICAL
    };

    CREATE_FUNC(ListView)
    bool init() override;

    void pushBackCustomItem(Widget* item);
    // An index past the end appends.
    void insertCustomItem(Widget* item, ptrdiff_t index);
    void removeLastItem();
    // An index out of range does nothing.
    void removeItem(ptrdiff_t index);
    void removeAllItems();
    Widget* getItem(ptrdiff_t index) const;
    Vector<Widget*>& getItems() { return _items; }
    // The index of the item, or -1.
    ptrdiff_t getIndex(Widget* item) const;

    void setGravity(Gravity gravity);
    Gravity getGravity() const { return _gravity; }
    void setItemsMargin(float margin);
    float getItemsMargin() const { return _itemsMargin; }
    void setPadding(float left, float top, float right, float bottom);
    void setLeftPadding(float padding);
    void setTopPadding(float padding);
    void setRightPadding(float padding);
    void setBottomPadding(float padding);
    float getLeftPadding() const { return _leftPadding; }
    float getTopPadding() const { return _topPadding; }
    float getRightPadding() const { return _rightPadding; }
    float getBottomPadding() const { return _bottomPadding; }
    void setDirection(Direction direction) override;

    // Lays the items out again (after an item changed its size).
    void doLayout();
    void forceDoLayout() { doLayout(); }
    void requestDoLayout() { doLayout(); }

    // The item whose anchor-relative point (itemAnchorPoint of its content
    // size) lies closest to the point of the inner container; the first of equals.
    Widget* getClosestItemToPosition(const Vec2& targetPosition, const Vec2& itemAnchorPoint) const;
    // The same for a point of the view given as a fraction of its size.
    Widget* getClosestItemToPositionInCurrentView(const Vec2& positionRatioInView, const Vec2& itemAnchorPoint) const;
    // Brings the item's anchor-relative point to the point of the view (as far as the scroll range allows).
    void jumpToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
    void scrollToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint);
    void scrollToItem(ptrdiff_t itemIndex, const Vec2& positionRatioInView, const Vec2& itemAnchorPoint,
                      float timeInSec);
    // The time of scrollToItem without a time; 1 second unless set.
    void setScrollDuration(float time) { _scrollTime = time; }
    float getScrollDuration() const { return _scrollTime; }

    void setContentSize(const Size& contentSize) override;
    // Widget children become items.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    ListView();

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;
    void addClonedChild(Node* child) override;
    void takeItem(Node* child);
    Vec2 itemPointWithAnchor(const Widget* item, const Vec2& itemAnchorPoint) const;
    Vec2 itemScrollDestination(ptrdiff_t itemIndex, const Vec2& positionRatioInView,
                               const Vec2& itemAnchorPoint) const;

    Vector<Widget*> _items;
    Gravity _gravity;
    float _itemsMargin;
    float _leftPadding;
    float _topPadding;
    float _rightPadding;
    float _bottomPadding;
    float _scrollTime;
};

} // namespace ui
} // namespace cocos2d
