/*
 * Shows the achievements screen and the achievement popup and reads back what their nodes display.
 * The screen's list makes tiles for achievements or for received quests, depending on the filter,
 * and takes its counters when it rebuilds them. The tests let some steps pass after showing or
 * hiding a widget before they look at the settled result. The popup additionally holds a lock on
 * the game and encounter queues from its showing until a tap starts to hide it.
 */
#include "ScreenFixture.h"

#include <iterator>
#include <string>

#include "GUI/Widgets/AchievementListWidget.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/FilterHighlightWidget.h"
#include "Shaders/ShaderSystem.h"

using namespace cocos2d;

namespace
{
class AchievementsScreenTest : public ScreenFixture
{
protected:
    void SetUp() override
    {
        // Has to run first, since the world and the player handed to the screen below come from
        // the base fixture.
        ScreenFixture::SetUp();
        _screen = Bind(new CAchievementsWidget(), CAchievementsWidget::LAYOUT_FILE);
        _screen->InitAchievementsManager(&_world->achievementsManager);
        _screen->InitQuestsManager(&_world->questsManager);
        _screen->SetPlayer(_player);
        _list = _screen->GetListWidget();
    }

    void Open()
    {
        _screen->Show();
        step(30);
    }

    // The list finds a tile by the address of the object it shows, so the name is first looked up
    // in the manager that fits the current filter. A quest can therefore be asked for only after
    // changing to the quests filter. The casts give both branches one type.
    SObjectiveTile* Tile(const std::string& name)
    {
        void* object = _list->GetFilter() == CAchievementListWidget::FILTER_QUESTS
                           ? static_cast<void*>(_world->questsManager.Get(name))
                           : static_cast<void*>(_world->achievementsManager.Get(name));
        return _list->GetObjectiveTile(object);
    }

    // Searches below the tile's own node, because the tiles carry parts with the same names and a
    // search from the list would not tell them apart.
    Node* Part(SObjectiveTile* tile, const char* name) { return _list->GetChildByNameBFS(name, tile->node); }
    // The cast is unchecked, so the name must be that of a text part. IconOf makes the same demand
    // of AwardIcon.
    std::string TextOf(SObjectiveTile* tile, const char* name)
    {
        return static_cast<ui::Text*>(Part(tile, name))->getString();
    }
    std::string IconOf(SObjectiveTile* tile)
    {
        return static_cast<ui::ImageView*>(Part(tile, "AwardIcon"))->getTextureFile();
    }
    std::string Counter() { return _screen->GetCounterLabel()->getString(); }
    static bool HighlightOn(CWidget* screen, const char* name)
    {
        return screen->GetChildByName(name)->isVisible();
    }

    CAchievementsWidget* _screen = nullptr;
    // The screen's own list, fetched once in SetUp and not owned here.
    CAchievementListWidget* _list = nullptr;
};

TEST_F(AchievementsScreenTest, AchievementTilesShowTitleProgressAndAwardBySecrecyAndAwardType)
{
    Open();

    struct SCase
    {
        const char* achievement;
        const char* name;
        const char* description;
        bool activeBackground;
        bool award;  // status text and icon shown
        // The texture path expected. The folder in front follows from the award type: items use
        // Items/Gfx, skills use Skills/Icons, and a currency icon has none.
        const char* icon;
    };
    const SCase cases[] = {
        {"AchAward", "Collector", "goal 5, now 2", true, true, "Items/Gfx/sword.png"},
        {"AchCurrency", "<T_CURRENCY>", "Nothing to count", true, true, "coins.png"},
        // Without an award the icon is loaded (from no folder) and then hidden.
        {"AchPlain", "Plain", "Nothing to count", true, false, "plain.png"},
        // A secret keeps the template's picture and the inactive background.
        {"AchSecret", "Secret one", "???", false, true, ""},
        {"AchSkill", "<T_SKILL>", "Nothing to count", true, true, "Skills/Icons/passive.png"},
    };
    ASSERT_EQ(_list->GetTiles().size(), std::size(cases));
    // Advances together with the cases, so the table has to be in the same order as the manager's
    // objects.
    auto tile = _list->GetTiles().begin();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.achievement);
        EXPECT_EQ(*tile, Tile(c.achievement)) << "tiles follow the manager's order";
        SObjectiveTile* t = *tile++;
        EXPECT_TRUE(t->node->isVisible());
        EXPECT_EQ(TextOf(t, "Name"), c.name);
        EXPECT_EQ(TextOf(t, "Description"), c.description);
        EXPECT_EQ(Part(t, "BackgroundActive")->isVisible(), c.activeBackground);
        EXPECT_EQ(Part(t, "BackgroundInactive")->isVisible(), !c.activeBackground);
        EXPECT_EQ(Part(t, "StatusText")->isVisible(), c.award);
        EXPECT_EQ(Part(t, "AwardIcon")->isVisible(), c.award);
        if (c.award)
            EXPECT_EQ(TextOf(t, "StatusText"), "Award!");
        EXPECT_EQ(IconOf(t), c.icon);
    }
    // The internal achievement is neither listed nor counted.
    EXPECT_EQ(Tile("AchWatcher"), nullptr);
    // Two of the five listed achievements are earned at the start. The refresh test below builds
    // on the same numbers.
    EXPECT_EQ(_list->GetAchievementCounter(), 2u);
    EXPECT_EQ(_list->GetAchievementCounterMax(), 5u);
    EXPECT_EQ(Counter(), "earned 2 of 5");
    EXPECT_TRUE(HighlightOn(_screen, "HighlightAchievements"));
    EXPECT_FALSE(HighlightOn(_screen, "HighlightQuests"));
}

TEST_F(AchievementsScreenTest, QuestsFilterListsReceivedQuestsGreyingThoseInProgress)
{
    Open();
    _screen->OnQuestsFilter();
    step(30);

    ASSERT_EQ(_list->GetTiles().size(), 5u);
    EXPECT_EQ(Tile("QuestF"), nullptr) << "a quest not received yet is not listed";
    EXPECT_EQ(_list->GetQuestCounter(), 2u);
    EXPECT_EQ(_list->GetQuestCounterMax(), 5u);
    // Rebuilding for quests puts the achievement counters back to zero, so only the pair that
    // belongs to the filter holds numbers.
    EXPECT_EQ(_list->GetAchievementCounter(), 0u);
    EXPECT_EQ(_list->GetAchievementCounterMax(), 0u);
    EXPECT_EQ(Counter(), "completed 2 of 5");
    EXPECT_EQ(_screen->GetFilterLabel()->getString(), "Quests");
    EXPECT_FALSE(HighlightOn(_screen, "HighlightAchievements"));
    EXPECT_TRUE(HighlightOn(_screen, "HighlightQuests"));

    SObjectiveTile* done = Tile("QuestA");
    EXPECT_EQ(TextOf(done, "Name"), "Quest A");
    EXPECT_EQ(TextOf(done, "Description"), "Do A");
    EXPECT_EQ(TextOf(done, "StatusText"), "Done");
    EXPECT_FALSE(Part(done, "BackgroundInactive")->isVisible());
    // The award type plays no part here: a finished quest is told from an open one by the shader
    // on its icon, and only the open one is drawn in grayscale.
    EXPECT_NE(Part(done, "AwardIcon")->getGLProgram(), CShaderSystem::GetGrayscale());

    SObjectiveTile* open = Tile("QuestB");
    EXPECT_EQ(TextOf(open, "StatusText"), "Open");
    EXPECT_EQ(Part(open, "AwardIcon")->getGLProgram(), CShaderSystem::GetGrayscale());
    for (SObjectiveTile* tile : _list->GetTiles())
        EXPECT_EQ(IconOf(tile), "Gfx/DefaultQuest.png");
    // The open quests come first, where a long list of finished ones cannot bury them.
    std::vector<std::string> statuses;
    for (SObjectiveTile* tile : _list->GetTiles())
        statuses.push_back(TextOf(tile, "StatusText"));
    // With two of the five quests done, three Open tiles stand ahead of the two Done ones, so the
    // order differs from that of the names, where the finished QuestA would precede the open
    // QuestB.
    EXPECT_EQ(statuses, (std::vector<std::string>{"Open", "Open", "Open", "Done", "Done"}));

    // The filter survives closing the screen.
    _screen->Hide();
    step(30);
    Open();
    EXPECT_EQ(_list->GetFilter(), CAchievementListWidget::FILTER_QUESTS);
    EXPECT_EQ(_list->GetTiles().size(), 5u);
    EXPECT_EQ(_screen->GetFilterLabel()->getString(), "Quests");
}

TEST_F(AchievementsScreenTest, TheCurrentFilterAgainRefreshesTextsButRebuildsNothing)
{
    Open();
    SObjectiveTile* first = _list->GetTiles().front();
    // Changes two objects behind the list's back: the progress of a tile already shown goes from 2
    // to 4, and one more achievement becomes unlocked.
    Run("AchAward:SetProgressCounter(4) AchPlain:SetUnlocked(true)");

    _screen->OnAchievementsFilter();
    // The same pointer as before means that the tile was kept and not built again.
    EXPECT_EQ(_list->GetTiles().front(), first);
    EXPECT_EQ(TextOf(first, "Description"), "goal 5, now 4") << "texts read the objects again";
    EXPECT_EQ(Counter(), "earned 2 of 5") << "counters are those of the last rebuild";

    // An object that has a tile is not added twice.
    _list->AddAchievement(_world->achievementsManager.Get("AchAward"));
    EXPECT_EQ(_list->GetTiles().size(), 5u);

    // Going to the quests and back does rebuild the list, so the unlocked AchPlain is counted now
    // and the label moves from 2 to 3.
    _screen->OnQuestsFilter();
    _screen->OnAchievementsFilter();
    EXPECT_NE(_list->GetTiles().front(), nullptr);
    EXPECT_EQ(Counter(), "earned 3 of 5");
}

TEST_F(AchievementsScreenTest, RefreshColorGreysTilesByTheirDistanceFromTheMiddle)
{
    Open();
    // The test moves the list's inner container itself, which places the tile at a chosen height
    // without any scrolling.
    ui::ListView* view = _list->GetListView();
    SObjectiveTile* tile = _list->GetTiles().front();
    // The template's height in the list layout.
    const float entryHeight = 120.0f;
    // A tile at one entry height: its screen height is then its height plus the inner offset.
    tile->node->setPositionY(entryHeight);

    struct SCase
    {
        float distance;
        int grey;
    };
    // The greys fit a straight fall from 255 in the middle to 77 at a distance of 540, cut to
    // whole numbers: 300 gives 255 - 178 * 300 / 540 = 156.1, so 156. The side does not matter, as
    // -50 and 50 both give 238, and beyond 540 the grey stays at 77.
    const SCase cases[] = {{10.0f, 251}, {-50.0f, 238}, {50.0f, 238}, {300.0f, 156}, {-540.0f, 77}, {2000.0f, 77}};
    for (const SCase& c : cases)
    {
        // Works back from the wanted distance to a height in the list, where 540 is the middle and
        // 1.2413 the scale. A distance of 10 gives 550 / 1.2413 = 443.1.
        const float screenY = (540.0f + c.distance) / 1.2413f;
        // The tile sits at 120 inside the container, so the container goes 120 lower than the
        // wanted height. For 443.1 that is 323.1.
        view->getInnerContainer()->setPosition(Vec2(0.0f, screenY - entryHeight));
        _list->RefreshColor();
        EXPECT_EQ(tile->node->getColor().r, c.grey) << c.distance;
        EXPECT_EQ(tile->node->getColor().g, c.grey) << c.distance;
        // The distance may change the colour only and must leave the size alone.
        EXPECT_FLOAT_EQ(tile->node->getScale(), 1.0f);
    }
}

class AchievementPopupTest : public ScreenFixture
{
};

TEST_F(AchievementPopupTest, ShowsProgressOrCompletionWithTheAwardAndHoldsTheGameUntilTapped)
{
    auto* popup = Bind(new CAchievementPopupWidget(), CAchievementPopupWidget::LAYOUT_FILE);
    struct SCase
    {
        int goal;
        // Decides the header together with the goal: 2 of 5 shows Progress, while a counter that
        // has reached the goal, as 5 of 5 or 3 of 3, shows Completed!.
        int counter;
        EAwardType type;
        const char* icon;
        bool showAward;
        const char* header;
        const char* progress;
        // Null in the case without an award, where the text and the picture are hidden and their
        // contents are not checked.
        const char* iconFile;
    };
    const SCase cases[] = {
        {5, 2, AWARD_TYPE_ITEM, "sword.png", true, "Progress", "goal 5, now 2", "Items/Gfx/sword.png"},
        {5, 5, AWARD_TYPE_COMBAT_SKILL, "skill.png", true, "Completed!", "goal 5, now 5", "Skills/Icons/skill.png"},
        {3, 3, AWARD_TYPE_CURRENCY, "coins.png", true, "Completed!", "goal 3, now 3", "coins.png"},
        {4, 1, AWARD_TYPE_UNDEFINED, "none.png", false, "Progress", "goal 4, now 1", nullptr},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.progress);
        // One popup serves all the cases, so each starts from a hidden one even if the case before
        // it failed to hide it.
        popup->ForceHide();
        popup->Show("D_PROGRESS", c.goal, c.counter, c.icon, c.type, c.showAward);
        step(20);
        EXPECT_EQ(popup->GetState(), CWidget::STATE_SHOWN);
        // Exactly one lock on each queue. A second one would remain after the tap, which gives
        // back only one, and the game would stay held.
        EXPECT_EQ(Locks(GameQueue()), 1);
        EXPECT_EQ(Locks(EncounterQueue()), 1);
        EXPECT_EQ(popup->GetHeader()->getString(), c.header);
        EXPECT_EQ(popup->GetProgress()->getString(), c.progress);
        EXPECT_EQ(popup->GetAwardText()->isVisible(), c.showAward);
        EXPECT_EQ(popup->GetAwardIcon()->isVisible(), c.showAward);
        if (c.iconFile)
        {
            EXPECT_EQ(popup->GetAwardText()->getString(), "Award!");
            EXPECT_EQ(popup->GetAwardIcon()->getTextureFile(), c.iconFile);
        }

        // Takes away the sounds collected so far, so that the check after the tap sees only its
        // click.
        _sounds->TakeJoined();
        // The popup reacts to the release of the touch, so the ENDED event alone is enough to
        // stand for a tap.
        popup->OnTouchEvent(popup->GetChildByName("Panel"), ui::Widget::TouchEventType::ENDED);
        EXPECT_EQ(_sounds->TakeJoined(), "Click1.ogg");
        EXPECT_EQ(Locks(GameQueue()), 0) << "the hide frees the game at its start";
        EXPECT_EQ(Locks(EncounterQueue()), 0);
        // The locks were already gone before these steps, but the popup counts as hidden only
        // after them.
        step(20);
        EXPECT_EQ(popup->GetState(), CWidget::STATE_HIDDEN);
    }
}
} // namespace
