/*
 * Drives the exploration screen inside the main scene and checks what it shows and what it asks of
 * the game. Destinations from the fixture's script world are put on the buttons; a press on button
 * A or B becomes a hide event and, unless the story takes over, a travel event for that slot in
 * the game queue. The third button, for a special place, moves the player directly instead. Lock
 * counts on the game queue show which hides release a hold. The last test covers how a button fits
 * a long name.
 */
#include "ExplorationFixture.h"

#include "GUI/Widgets/ExplorationLogWidget.h"
#include "GUI/Widgets/LocationButton.h"
#include "Scene/Label.h"
#include "UI/ImageView.h"
#include "UI/Text.h"

namespace {

// The screen with the story's hook answered by the test.
class CTestExplorationWidget : public CExplorationWidget
{
public:
    // Notes each question so that a test can tell a destination that was never put to the story
    // from one the story declined. Returning true takes the step over and suppresses the travel
    // event.
    bool PlotOnLocationButtonClicked(CPlace* destination) override
    {
        asked.push_back(destination != nullptr ? destination->GetName() : "<none>");
        return takeOver;
    }

    bool takeOver = false;
    std::vector<std::string> asked;
};

class ExplorationWidgetTest : public ExplorationFixture
{
protected:
    // The base SetUp comes first, because it creates the scene, the world and the player that the
    // screen is given here.
    void SetUp() override
    {
        ExplorationFixture::SetUp();
        _screen = Make<CTestExplorationWidget>(CExplorationWidget::LAYOUT_FILE);
        _screen->InitMainScene(_main);
        _screen->SetPlayer(_player);
    }

    // The player's destinations, put on this screen's buttons as the player puts them on the
    // scene's own exploration screen.
    void Offer(const std::string& a, const std::string& b)
    {
        // Player and screen must agree on the slots, since a press queues only a slot number and
        // not the destination itself.
        const std::string names[] = {a, b};
        for (unsigned int slot = 0; slot < 2; ++slot)
        {
            _player->SetNextLocation(Place(names[slot]), slot);
            _screen->SetLocation(Place(names[slot]), slot);
        }
    }

    // A failed ASSERT here returns from this helper only; the calling test goes on.
    void ShowAndSettle()
    {
        _screen->Show();
        Settle();
        ASSERT_TRUE(Shown(_screen));
    }

    std::string Header() { return _screen->GetHeader()->GetText()->getString(); }
    int LogFrameLayout() { return _main->GetLogFrameWidget()->GetLayout(); }

    CTestExplorationWidget* _screen = nullptr;
};

TEST_F(ExplorationWidgetTest, EachKindOfDestinationGetsItsNameAndPicture)
{
    struct SCase
    {
        const char* place;
        const char* name;
        // Follows the kind of script, not the picture: Tavern is drawn with an inn's icon but is a
        // location, so this is false for it.
        bool isPlace;
        bool locationIcon;
        const char* picture; // the picture asked of the visible icon
        // Compared only when the place icon is visible, hence the zeros for Ash and Cave.
        float width, height; // the place icon's size
    };
    // The order matters, because one button goes through all rows and Hermitage expects the
    // picture and size left by Smithy. Names in angle brackets are keys that the fixture's texts
    // do not contain. Cave has no file among the location pictures, so the one under Places is
    // used.
    const SCase cases[] = {
        {"Ash", "Ash Woods", false, true, "Locations/Gfx/ash.png", 0, 0},
        {"Cave", "Dark Cave", false, true, "Places/Gfx/cave.png", 0, 0},
        {"Inn", "The Inn", true, false, "Places/Gfx/inn.png", 150, 140},
        {"Tavern", "<Tavern>", false, false, "Places/Gfx/inn.png", 150, 140},
        {"Smithy", "<Smithy>", true, false, "Places/Gfx/smithy.png", 123, 45},
        // No layout and no picture: the icon keeps what the previous place gave it.
        {"Hermitage", "<Hermitage>", true, false, "Places/Gfx/smithy.png", 123, 45},
    };
    CLocationButton* button = _screen->GetAButton();
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.place);
        _screen->SetLocation(Place(c.place), CExplorationWidget::BUTTON_A);
        EXPECT_EQ(button->GetPlaceRef(), Place(c.place));
        EXPECT_EQ(button->GetNameLabel()->getString(), c.name);
        EXPECT_EQ(button->IsPlace(), c.isPlace);
        EXPECT_EQ(button->GetLocationIcon()->isVisible(), c.locationIcon);
        EXPECT_EQ(button->GetPlaceIcon()->isVisible(), !c.locationIcon);
        cocos2d::ui::ImageView* icon = c.locationIcon ? button->GetLocationIcon() : button->GetPlaceIcon();
        EXPECT_EQ(icon->getTextureFile(), c.picture);
        if (!c.locationIcon)
        {
            EXPECT_FLOAT_EQ(icon->getContentSize().width, c.width);
            EXPECT_FLOAT_EQ(icon->getContentSize().height, c.height);
        }
    }
}

TEST_F(ExplorationWidgetTest, APressQueuesTheHideAndTheTravelOfItsSlot)
{
    struct SCase
    {
        const char* a;
        const char* b;
        // 0 presses button A, anything else button B.
        int pressed;
        bool storyTakesOver;
        std::vector<std::string> events;
        std::vector<std::string> asked;
    };
    // The first two rows set the story to take over and still expect a travel and no question,
    // which shows that places do not reach the hook.
    const SCase cases[] = {
        // The two inns and other places move on without asking the story.
        {"Inn", "Ash", 0, true, {"hide", "travel 0 move"}, {}},
        {"Ash", "MerrowInn", 1, true, {"hide", "travel 1 move"}, {}},
        {"Hermitage", "Ash", 0, false, {"hide", "travel 0 move"}, {}},
        {"Smithy", "Ash", 0, false, {"hide", "travel 0 move"}, {}},
        // Locations enter, unless the story takes the step over; the screen hides either way.
        {"Cave", "Ash", 1, false, {"hide", "travel 1 enter"}, {"Ash"}},
        {"Cave", "Ash", 1, true, {"hide"}, {"Ash"}},
        {"Tavern", "Ash", 0, false, {"hide", "travel 0 enter"}, {"Tavern"}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b + " pressed " + std::to_string(c.pressed));
        Offer(c.a, c.b);
        _screen->takeOver = c.storyTakesOver;
        _screen->asked.clear();
        CLocationButton* button = c.pressed == 0 ? _screen->GetAButton() : _screen->GetBButton();
        // Fires the event directly, without a touch or a release animation, so the queue can be
        // read at once.
        button->GetTouchedEvent().Trigger(button);
        // Reading also removes the events, which leaves the queue empty for the next row.
        EXPECT_EQ(TakeGameEvents(), c.events);
        EXPECT_EQ(_screen->asked, c.asked);
    }
}

TEST_F(ExplorationWidgetTest, PressesFromAnyOtherWidgetAreIgnored)
{
    Offer("Ash", "Cave");
    // The C button belongs to the special place and has its own handler; the screen itself and
    // null are not buttons of a slot either.
    _screen->OnLocation(_screen->GetCButton());
    _screen->OnLocation(_screen);
    _screen->OnLocation(nullptr);
    EXPECT_TRUE(TakeGameEvents().empty());
    EXPECT_TRUE(_screen->asked.empty());
}

TEST_F(ExplorationWidgetTest, AClickOnButtonBActsWhenItsReleaseAnimationEnds)
{
    Offer("Cave", "Ash");
    ShowAndSettle();
    TouchAt(_screen->GetBButton()->GetPanel());
    // The touch has begun and ended, yet nothing is queued until the animation is over.
    EXPECT_TRUE(GameQueue()->IsEmpty());
    Settle();
    EXPECT_EQ(TakeGameEvents(), (std::vector<std::string>{"hide", "travel 1 enter"}));
}

TEST_F(ExplorationWidgetTest, ShowAndShowHeaderArrangeTheButtonsAndTheLogFrame)
{
    // Shows the screen with a header alone, so all three buttons are hidden.
    _screen->ShowHeader("Nothing but mist.");
    EXPECT_EQ(Header(), "Nothing but mist.");
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_SHOWING);
    for (CLocationButton* button : {_screen->GetAButton(), _screen->GetBButton(), _screen->GetCButton()})
        EXPECT_FALSE(button->IsVisible());
    EXPECT_EQ(LogFrameLayout(), CLogFrameWidget::LAYOUT_EXPLORATION);
    Settle();
    // Puts the screen back to hidden so that the Show below starts afresh.
    _screen->ForceHide();

    _screen->SetHeader("The road forks.");
    _screen->SetLogTextKey("LOG_FORK", "Ash");
    // Show keeps the header and log keys set before it and brings back A and B, which ShowHeader
    // had hidden; C stays out.
    _screen->Show();
    EXPECT_EQ(Header(), "The road forks.");
    EXPECT_EQ(_screen->GetLogTextKey(), "LOG_FORK");
    EXPECT_EQ(_screen->GetLogTextParameterKey(), "Ash");
    EXPECT_TRUE(_screen->GetAButton()->IsVisible());
    EXPECT_TRUE(_screen->GetBButton()->IsVisible());
    EXPECT_FALSE(_screen->GetCButton()->IsVisible());
    EXPECT_EQ(LogFrameLayout(), CLogFrameWidget::LAYOUT_EXPLORATION);
}

TEST_F(ExplorationWidgetTest, AHideByTheGameFlowHoldsTheGameQueueToTheEndOfItsAnimation)
{
    ShowAndSettle();
    // What the hide event's handler does.
    GameQueue()->Lock();
    // Marks the coming hide as one that owes the queue an unlock. The end of the animation pays it
    // once and clears the mark.
    _screen->SetAnimating(true);
    _screen->Hide();
    // Three frames are too few to finish the animation, so the lock must still be there.
    step(3);
    EXPECT_EQ(Locks(GameQueue()), 1);
    EXPECT_EQ(_screen->GetState(), CWidget::STATE_HIDING);
    Settle();
    EXPECT_TRUE(Hidden(_screen));
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_FALSE(_screen->IsAnimating());

    // A hide of anyone else's leaves the queue alone.
    GameQueue()->Lock();
    // The mark is now false, so this show and hide leave the new lock at 1.
    _screen->Show();
    Settle();
    _screen->Hide();
    Settle();
    EXPECT_EQ(Locks(GameQueue()), 1);
}

TEST_F(ExplorationWidgetTest, TheSpecialButtonReleasesTheHoldHidesFirstAndTravelsAtOnce)
{
    // Gives the player a known starting place, so that the later change to Hermitage is visible.
    _player->TravelTo(Place("Ash"), true);
    // The game flow holds the queue for the special view; what arrives meanwhile waits.
    GameQueue()->Lock();
    // The second argument is a text key: "Ash" reads as "Ash Woods" and fills the {0} of "Found:
    // {0}!".
    _screen->ShowSpecial(Place("Hermitage"), "Ash");
    GameQueue()->Enqueue(new CReturnToExplorationEvent());
    Settle();
    EXPECT_EQ(Header(), "Found: Ash Woods!");
    EXPECT_EQ(_screen->GetLogTextKey(), "EXPLORATION_SUCCESS");
    EXPECT_EQ(_screen->GetLogTextParameterKey(), "Ash");
    EXPECT_TRUE(_screen->GetCButton()->IsVisible());
    EXPECT_FALSE(_screen->GetAButton()->IsVisible());
    EXPECT_FALSE(_screen->GetBButton()->IsVisible());
    EXPECT_EQ(_screen->GetCButton()->GetPlaceRef(), Place("Hermitage"));
    EXPECT_EQ(LogFrameLayout(), CLogFrameWidget::LAYOUT_EXPLORATION);
    // Drops whatever the setup noted, so that only a script run by the button's travel could
    // appear. Hermitage has an OnEnter that would leave "enter Hermitage".
    LuaProbe::Run(_world->vm, "Calls = { }");

    TouchAt(_screen->GetCButton()->GetPanel());
    Settle();
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(LogFrameLayout(), CLogFrameWidget::LAYOUT_HIDDEN);
    EXPECT_EQ(_player->GetCurrentLocation(), Place("Hermitage"));
    // A direct travel: no place script, no travel event.
    EXPECT_EQ(Calls(), "");
    const std::string waiting = std::to_string(static_cast<int>(EEvent::CReturnToExplorationEvent));
    // The return event was queued first, yet the hide comes out ahead of it, so the button puts
    // the hide at the front. Reading the events at all needs the lock to be gone, since Peek
    // returns null under one.
    EXPECT_EQ(TakeGameEvents(), (std::vector<std::string>{"hide", waiting}));
}

TEST_F(ExplorationWidgetTest, ANewDestinationRetiresTheSpecialPlace)
{
    _player->TravelTo(Place("Ash"), true);
    GameQueue()->Lock();
    // An empty key is allowed: the placeholder is filled with nothing, giving "Found: !".
    _screen->ShowSpecial(Place("Cave"), "");
    EXPECT_EQ(Header(), "Found: !");
    EXPECT_EQ(_screen->GetLogTextParameterKey(), "");
    EXPECT_EQ(_screen->GetSpecialPlace(), Place("Cave"));
    // Setting an ordinary destination on a slot clears the special place, so a late press of its
    // button cannot travel there.
    _screen->SetLocation(Place("Inn"), 0);
    EXPECT_EQ(_screen->GetSpecialPlace(), nullptr);

    _screen->OnSpecialLocation();
    // The hold is released and the screen hides, but there is nowhere to go.
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(_player->GetCurrentLocation(), Place("Ash"));
    // Only the hide is left; the player is still at Ash.
    EXPECT_EQ(TakeGameEvents(), (std::vector<std::string>{"hide"}));
}

TEST_F(ExplorationWidgetTest, ALongNameShrinksByNinePointsPerExtraLineAndAShortOneRestoresTheSize)
{
    CLocationButton* button = _screen->GetAButton();
    cocos2d::Label* label = button->GetNameLabel();
    ASSERT_NE(label, nullptr);
    // The size that SetName starts from on each call, whatever the label has been shrunk to since.
    const float base = button->GetNameBaseSize();
    ASSERT_GT(base, 0.0f);
    ASSERT_GT(button->GetNameBaseLineCount(), 0);

    button->SetName("Ash");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, base);

    const std::string longName = "The Long Forgotten Sunken Crypt Of The Seven Drowned Pale Kings Of Old";
    button->SetName(longName);
    const float shrunk = label->getTTFConfig().fontSize;
    EXPECT_LT(shrunk, base);
    // The shrink must be a whole number of 9 point steps. A loss of 18 gives 2, which rounds to
    // itself; a loss of 10 gives about 1.11, which rounds to 1 and fails. The check above rules
    // out zero steps.
    const float steps = (base - shrunk) / 9.0f;
    EXPECT_FLOAT_EQ(steps, static_cast<float>(static_cast<int>(steps + 0.5f)));

    // The same long name again is measured at the layout's size, not at the shrunk one.
    button->SetName(longName);
    // Measured at the shrunk size, the name could take fewer lines and come out larger, so
    // repeated calls would change the result.
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, shrunk);
    button->SetName("Ash");
    EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, base);
}

} // namespace
