#include "SkillsFixture.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace {

class SkillListTest : public SkillsFixture
{
protected:
    // Twelve one-copy combat skills: the list is taller than its view.
    void LearnDrills()
    {
        for (int index = 0; index < 12; ++index)
            Learn((index < 10 ? "Drill0" : "Drill1") + std::to_string(index % 10));
    }

    cocos2d::ui::Widget* Item(int index) { return _list->GetListView()->getItems().at(index); }

    // The world height of a tile's middle.
    static float MiddleY(cocos2d::Node* tile)
    {
        return tile->convertToWorldSpace(cocos2d::Vec2(0.0f, tile->getContentSize().height / 2.0f)).y;
    }

    // The item whose middle is nearest the middle of the view, measured on the screen.
    int NearestToMiddle()
    {
        cocos2d::ui::ListView* view = _list->GetListView();
        const float middle = view->convertToWorldSpace(cocos2d::Vec2(0.0f, view->getContentSize().height / 2.0f)).y;
        int nearest = -1;
        float best = 1e9f;
        for (int index = 0; index < static_cast<int>(view->getItems().size()); ++index)
        {
            const float distance = std::fabs(MiddleY(Item(index)) - middle);
            if (distance < best)
            {
                best = distance;
                nearest = index;
            }
        }
        return nearest;
    }

    // The indexes of the items whose name label shows.
    std::vector<int> LabelledItems()
    {
        std::vector<int> shown;
        for (int index = 0; index < static_cast<int>(_list->GetListView()->getItems().size()); ++index)
        {
            if (TileLabel(Item(index))->isVisible())
                shown.push_back(index);
        }
        return shown;
    }

    // One frame of the dispatcher's refresh.
    void RefreshFrame()
    {
        _list->RefreshFocus(false);
        _list->RefreshColorAndScale();
    }

    void SetInnerY(float y) { _list->GetListView()->setInnerContainerPosition(cocos2d::Vec2(0.0f, y)); }

    // The tiles that take the focus, each alone showing its label, as the list runs through its scroll.
    size_t FocusedOverTheScroll()
    {
        cocos2d::ui::ListView* view = _list->GetListView();
        const float lowest = std::min(0.0f, view->getContentSize().height - view->getInnerContainerSize().height);
        std::set<int> focused;
        for (float y = lowest; y <= 0.0f; y += 5.0f)
        {
            SetInnerY(y);
            RefreshFrame();
            RefreshFrame();
            focused.insert(static_cast<int>(view->getIndex(_list->GetFocusedTile())));
            EXPECT_EQ(LabelledItems(), std::vector<int>{NearestToMiddle()}) << "at " << y;
        }
        return focused.size();
    }
};

TEST_F(SkillListTest, ListsTheUnslottedSkillsOfTheCurrentKindWithTheirAmounts)
{
    Learn("Slash", 2);
    Learn("Parry");
    Player().AddPassiveSkill("ArmorMaster", 2);
    Player().AddPassiveSkill("Luck", 1);
    ShowScreen();

    struct SCase
    {
        ESKillType mode;
        const char* tiles;
        ISkillContainer* container;
    };
    const SCase cases[] = {
        {SKILL_TYPE_COMBAT, "Slash x2 Parry x1", &Player().GetAvailableCombatSkills()},
        {SKILL_TYPE_PASSIVE, "ArmorMaster(II) x1", &Player().GetAvailablePassiveSkills()},
        {SKILL_TYPE_FREE, "Luck x1", &Player().GetAvailableFreeSkills()},
        {SKILL_TYPE_COMBAT, "Slash x2 Parry x1", &Player().GetAvailableCombatSkills()},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.mode);
        _screen->SetSkillMode(c.mode);
        EXPECT_EQ(_list->GetFilter(), c.mode);
        EXPECT_EQ(_screen->GetCurrentContainer(), c.container);
        EXPECT_EQ(Tiles(), c.tiles);
    }
    // Only the focused tile shows its name, localised from the skill's name.
    SSkillInfo slash;
    slash.name = "Slash";
    EXPECT_EQ(TileText(_list->GetSkillTile(slash)->node, "Name"), "<Slash>");
    EXPECT_EQ(LabelledItems(), std::vector<int>{static_cast<int>(_list->GetListView()->getIndex(_list->GetFocusedTile()))});

    // The current kind again rebuilds nothing.
    SSkillTile* before = _list->GetSkillTile(slash);
    _list->SetFilter(SKILL_TYPE_COMBAT);
    EXPECT_EQ(_list->GetSkillTile(slash), before);
}

TEST_F(SkillListTest, AnEmptyContainerShowsNoTileAndNoFocus)
{
    ShowScreen();
    _list->RefreshFocus(true);
    RefreshFrame();
    EXPECT_TRUE(_list->GetListView()->getItems().empty());
    EXPECT_EQ(_list->GetFocusedTile(), nullptr);
    step(60);
}

TEST_F(SkillListTest, TheFocusFollowsTheTileNearestTheMiddle)
{
    LearnDrills();
    ShowScreen();
    // From the top of the list to near its bottom; no offset puts two tiles at the same distance.
    for (float offset : {0.0f, 70.0f, 250.0f, 530.0f})
    {
        SCOPED_TRACE(offset);
        SetInnerY(-540.0f + offset);
        // The label of the tile focused before goes one frame later, as the dispatcher runs every frame.
        RefreshFrame();
        RefreshFrame();
        const int nearest = NearestToMiddle();
        EXPECT_EQ(_list->GetFocusedTile(), Item(nearest));
        EXPECT_EQ(LabelledItems(), std::vector<int>{nearest});
        // A focus that stays changes nothing on the picture (the still screen is not drawn again).
        cocos2d::Redraw::clear();
        RefreshFrame();
        EXPECT_FALSE(cocos2d::Redraw::isMarked());
        EXPECT_EQ(LabelledItems(), std::vector<int>{nearest});
    }
}

// Every tile, the first and the last too, reaches the middle of the view somewhere in the scroll's
// range and shows its name and amount there: in a view too tall for the room above and below, the
// first tiles never did. A short list and one taller than its view.
TEST_F(SkillListTest, EveryTileTakesTheFocusSomewhereInTheScroll)
{
    for (const char* name : {"Drill00", "Drill01", "Drill02"})
        Learn(name);
    ShowScreen();
    EXPECT_EQ(FocusedOverTheScroll(), 3u);
}

TEST_F(SkillListTest, EveryTileOfALongListTakesTheFocusSomewhereInTheScroll)
{
    LearnDrills();
    ShowScreen();
    EXPECT_EQ(FocusedOverTheScroll(), 12u);
}

TEST_F(SkillListTest, RefreshingTheFocusWithScrollingBringsTheFocusedTileToTheMiddle)
{
    LearnDrills();
    ShowScreen();
    SetInnerY(-780.0f);
    _list->RefreshFocus(true);
    cocos2d::ui::Widget* focused = _list->GetFocusedTile();
    ASSERT_EQ(focused, Item(4));
    step(90);
    cocos2d::ui::ListView* view = _list->GetListView();
    EXPECT_NEAR(MiddleY(focused), view->convertToWorldSpace(cocos2d::Vec2(0.0f, view->getContentSize().height / 2.0f)).y,
                0.5f);
    // Without the flag the list stays where it is.
    SetInnerY(-780.0f);
    _list->RefreshFocus(false);
    step(90);
    EXPECT_FLOAT_EQ(_list->GetListView()->getInnerContainerPosition().y, -780.0f);
}

TEST_F(SkillListTest, TilesShrinkAndGreyWithTheirDistanceFromTheMiddleOfTheScreen)
{
    LearnDrills();
    ShowScreen();
    SetInnerY(-540.0f);
    _list->RefreshColorAndScale();
    struct SCase
    {
        int item;
        float scale;
        int grey;
    };
    // Far tiles stop at 0.4 and 77; values worked out by hand from the tile layout.
    const SCase cases[] = {
        {0, 0.59603f, 77}, {1, 0.70030f, 113}, {3, 0.90883f, 212}, {4, 0.98691f, 248},
        {5, 0.88264f, 199}, {8, 0.56985f, 77}, {10, 0.4f, 77}, {11, 0.4f, 77},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.item);
        EXPECT_NEAR(Item(c.item)->getChildByName("Icon")->getScale(), c.scale, 1e-4f);
        const cocos2d::Color3B colour = Item(c.item)->getColor();
        EXPECT_EQ(colour.r, c.grey);
        EXPECT_EQ(colour.g, c.grey);
        EXPECT_EQ(colour.b, c.grey);
    }
}

TEST_F(SkillListTest, TheWheelAndTheSliderButtonsScrollTheList)
{
    LearnDrills();
    ShowScreen();
    cocos2d::ui::ListView* view = _list->GetListView();
    // One step is 600 units of the 1620-unit inner container.
    const float step600 = 600.0f * 100.0f / 1620.0f;
    struct SCase
    {
        EScrollDirection direction;
        float percent;
    };
    const SCase cases[] = {{SCROLL_DOWN, step600}, {SCROLL_DOWN, 2.0f * step600}, {SCROLL_UP, step600},
                           {SCROLL_UP, 0.0f}, {SCROLL_UP, 0.0f}};
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.direction);
        _screen->OnMouseScrolled(c.direction);
        step(150);
        EXPECT_NEAR(view->getScrolledPercentVertical(), c.percent, 0.01f);
    }
    _list->GetSliderDown()->GetTouchedEvent().Trigger(_list->GetSliderDown());
    step(150);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 100.0f, 0.01f);
    _list->GetSliderUp()->GetTouchedEvent().Trigger(_list->GetSliderUp());
    step(150);
    EXPECT_NEAR(view->getScrolledPercentVertical(), 0.0f, 0.01f);
}

TEST_F(SkillListTest, OnlyATouchThatBeginsOnATileSelectsItsSkill)
{
    Learn("Slash");
    Learn("Parry");
    ShowScreen();
    std::vector<std::string> order;
    struct SProbe
    {
        std::vector<std::string>* order;
        const char* name;
        void Hit(CWidget*) { order->push_back(name); }
    };
    SProbe first{&order, "selected"};
    SProbe second{&order, "picked"};
    _list->_skillSelectedEvent += new CWidgetCallback<SProbe, &SProbe::Hit>(&first);
    _list->_skillPickedEvent += new CWidgetCallback<SProbe, &SProbe::Hit>(&second);

    SSkillInfo parry;
    parry.name = "Parry";
    cocos2d::Node* panel = _list->GetSkillTile(parry)->node->getChildByName("Icon")->getChildByName("TouchPanel");
    for (auto type : {cocos2d::ui::Widget::TouchEventType::MOVED, cocos2d::ui::Widget::TouchEventType::ENDED,
                      cocos2d::ui::Widget::TouchEventType::CANCELED})
        _list->OnTouchSkill(panel, type);
    EXPECT_TRUE(order.empty());
    EXPECT_TRUE(_list->GetCurrentSkill().empty);

    // The template itself is no tile.
    _list->OnTouchSkill(_list->GetTemplate()->getChildByName("Icon")->getChildByName("TouchPanel"),
                        cocos2d::ui::Widget::TouchEventType::BEGAN);
    EXPECT_TRUE(order.empty());

    _list->OnTouchSkill(panel, cocos2d::ui::Widget::TouchEventType::BEGAN);
    EXPECT_EQ(order, (std::vector<std::string>{"selected", "picked"}));
    EXPECT_EQ(_list->GetCurrentSkill().name, "Parry");
    EXPECT_FALSE(_list->GetCurrentSkill().empty);
}

} // namespace
