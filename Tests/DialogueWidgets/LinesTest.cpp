#include "DialogueWidgets/DialogueFixture.h"

#include "Scene/Label.h"
#include "Scene/Node.h"

#include <algorithm>
#include <set>
#include <vector>

namespace dialogue_test {
namespace {

// The standing screen, showing speakers and saying lines through its own handlers.
class LinesTest : public StandingDialogueFixture
{
protected:
    void Show(const std::string& name, ECharacterSlot slot)
    {
        auto* event = new CShowCharacterEvent();
        event->Character = name;
        event->Slot = slot;
        Dispatch(event);
    }

    void Say(const std::string& speaker, const std::string& text, bool blocking = false)
    {
        _dialogue->PushText(speaker, text, blocking);
    }
};

TEST_F(LinesTest, TheBalloonPointsAtTheSideOfTheSlotThatShowsTheSpeaker)
{
    struct SCase
    {
        const char* speaker;
        int slot; // -1: shown nowhere
        int side;
        const char* label;
    };
    // Speakers shown nowhere come first: a cleared slot still names its last character.
    const SCase cases[] = {
        {"Innkeep", -1, CSpeechPromptWidget::SIDE_LEFT, "Innkeep:"},
        // Not a character of the content: the line still shows, under the script name.
        {"Stranger", -1, CSpeechPromptWidget::SIDE_LEFT, "<Stranger>:"},
        {"Hero", CHARACTER_SLOT_LEFT, CSpeechPromptWidget::SIDE_LEFT, "Hero:"},
        {"Innkeep", CHARACTER_SLOT_RIGHT, CSpeechPromptWidget::SIDE_RIGHT, "Innkeep:"},
        {"Hero", CHARACTER_SLOT_LEFT_ZOOMED, CSpeechPromptWidget::SIDE_LEFT, "Hero:"},
        {"Innkeep", CHARACTER_SLOT_RIGHT_ZOOMED, CSpeechPromptWidget::SIDE_RIGHT, "Innkeep:"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(std::string(c.speaker) + " in slot " + std::to_string(c.slot));
        _dialogue->Clear();
        if (c.slot >= 0)
            Show(c.speaker, static_cast<ECharacterSlot>(c.slot));
        Say(c.speaker, "LINE_1");
        CSpeechPromptWidget* prompt = Prompt(_dialogue->GetCurrentPrompt());
        EXPECT_EQ(prompt->GetSide(), c.side);
        EXPECT_EQ(prompt->GetLeftBalloon()->isVisible(), c.side == CSpeechPromptWidget::SIDE_LEFT);
        EXPECT_EQ(prompt->GetRightBalloon()->isVisible(), c.side == CSpeechPromptWidget::SIDE_RIGHT);
        EXPECT_EQ(TextOf(prompt->GetSpeakerLabel()), c.label);
        EXPECT_EQ(TextOf(prompt->GetText()), "First line");
    }
}

TEST_F(LinesTest, ShowingAndHidingACharacterSetsOnlyItsPlacesName)
{
    Show("Hero", CHARACTER_SLOT_LEFT_ZOOMED);
    Show("Innkeep", CHARACTER_SLOT_RIGHT);
    CCharacterSlot* right = _dialogue->GetCharacterSlot(CHARACTER_SLOT_RIGHT);
    ASSERT_NE(right->GetCharacterWidget(), nullptr) << "the figure is loaded and shown";
    EXPECT_EQ(right->GetCharacterNode(), "PlayerNode");
    EXPECT_EQ(_dialogue->GetCharacterSlot("Innkeep"), right);
    EXPECT_EQ(TextOf(_dialogue->GetNameText(CHARACTER_SLOT_LEFT_ZOOMED)), "Hero");
    EXPECT_EQ(TextOf(_dialogue->GetNameText(CHARACTER_SLOT_RIGHT)), "Innkeep");
    EXPECT_TRUE(_dialogue->GetNameText(CHARACTER_SLOT_RIGHT)->isVisible());

    auto* hide = new CHideCharacterEvent();
    hide->Character = "Innkeep";
    EXPECT_TRUE(Dispatch(hide));
    EXPECT_EQ(right->GetCharacterWidget(), nullptr);
    EXPECT_EQ(TextOf(_dialogue->GetNameText(CHARACTER_SLOT_RIGHT)), "");
    EXPECT_FALSE(_dialogue->GetNameText(CHARACTER_SLOT_RIGHT)->isVisible()) << "an empty place shows no empty label";
    EXPECT_TRUE(_dialogue->GetNameText(CHARACTER_SLOT_LEFT_ZOOMED)->isVisible());
    EXPECT_EQ(_dialogue->GetNameKey(CHARACTER_SLOT_RIGHT), "");
    EXPECT_EQ(_dialogue->GetNameKey(CHARACTER_SLOT_LEFT_ZOOMED), "HERO");

    // Names the content does not know change nothing.
    Show("Nobody", CHARACTER_SLOT_LEFT);
    auto* hideNobody = new CHideCharacterEvent();
    hideNobody->Character = "Nobody";
    EXPECT_TRUE(Dispatch(hideNobody));
    EXPECT_EQ(_dialogue->GetNameKey(CHARACTER_SLOT_LEFT_ZOOMED), "HERO");
}

TEST_F(LinesTest, FourPromptsTakeTurnsAndOlderLinesRecedeStageByStage)
{
    const char* lines[] = {"LINE_1", "LINE_2", "LINE_1", "LINE_2", "LINE_1"};
    for (const char* line : lines)
    {
        Say("Hero", line);
        Frame(kAnimFrames);
    }
    // Five pushes: 1, 2, 3, 0, then 1 again, which had been hidden one push earlier.
    EXPECT_EQ(_dialogue->GetCurrentPrompt(), 1);
    EXPECT_EQ(Prompt(1)->GetState(), CWidget::STATE_SHOWN);
    EXPECT_TRUE(Prompt(1)->IsOnScreen());
    EXPECT_EQ(Prompt(1)->GetFadeStage(), 0);
    EXPECT_EQ(Prompt(0)->GetFadeStage(), 1);
    EXPECT_FALSE(Prompt(0)->GetLeftBalloon()->isVisible()) << "only the latest line has a balloon";
    EXPECT_EQ(Prompt(3)->GetFadeStage(), 2);
    EXPECT_FALSE(Prompt(2)->IsOnScreen());
    EXPECT_EQ(Prompt(2)->GetState(), CWidget::STATE_HIDDEN);
    EXPECT_EQ(_dialogue->GetLineTextKey(1), "LINE_1");
    EXPECT_EQ(_dialogue->GetLineSpeakerKey(1), "HERO");
}

// However long the player reads, only the latest line is drawn: a line pushed back leaves the
// screen as the next comes instead of showing through it with the other speaker's name.
TEST_F(LinesTest, OnlyTheLatestLineIsDrawnWhateverThePlayerWaits)
{
    Show("Hero", CHARACTER_SLOT_LEFT);
    Show("Innkeep", CHARACTER_SLOT_RIGHT);
    auto drawn = [this]() {
        std::vector<int> prompts;
        for (int i = 0; i < 4; ++i)
        {
            // The layout's "Root" is what the line's animations fade.
            cocos2d::Node* root = Prompt(i)->GetRootNode()->getChildByName("Root");
            if (Prompt(i)->IsVisible() && root != nullptr && root->isVisible() && root->getOpacity() > 0)
                prompts.push_back(i);
        }
        return prompts;
    };
    const char* speakers[] = {"Innkeep", "Hero", "Innkeep", "Hero", "Innkeep", "Hero"};
    for (const char* speaker : speakers)
    {
        SCOPED_TRACE(speaker);
        Say(speaker, "LINE_1");
        for (int waited : {kAnimFrames, 90, 240})
        {
            Frame(waited == kAnimFrames ? kAnimFrames : waited - kAnimFrames);
            EXPECT_EQ(drawn(), std::vector<int>{_dialogue->GetCurrentPrompt()}) << "after " << waited << " frames";
        }
    }
}

// Four figures, four names: each place's name stands under its own figure, and a figure that
// leaves takes only its own name with it.
TEST_F(LinesTest, EachOfFourFiguresIsNamedUnderItsPlace)
{
    auto x = [this](const char* node) { return _dialogue->GetChildByName(node)->getPositionX(); };
    const struct
    {
        const char* character;
        ECharacterSlot slot;
        const char* place;
        const char* name;
    } figures[] = {{"Innkeep", CHARACTER_SLOT_RIGHT, "Character1Slot", "Innkeep"},
                   {"Hero", CHARACTER_SLOT_RIGHT_ZOOMED, "Character1ZoomedSlot", "Hero"},
                   {"Innkeep", CHARACTER_SLOT_LEFT, "Character0Slot", "Innkeep"},
                   {"Hero", CHARACTER_SLOT_LEFT_ZOOMED, "Character0ZoomedSlot", "Hero"}};
    for (const auto& figure : figures)
        Show(figure.character, figure.slot);
    std::set<cocos2d::ui::Text*> labels;
    for (const auto& figure : figures)
    {
        cocos2d::ui::Text* label = _dialogue->GetNameText(figure.slot);
        ASSERT_NE(label, nullptr) << figure.place;
        labels.insert(label);
        EXPECT_EQ(TextOf(label), figure.name) << figure.place;
        EXPECT_TRUE(label->isVisible()) << figure.place;
        EXPECT_EQ(label->getPositionX(), x(figure.place)) << figure.place;
    }
    EXPECT_EQ(labels.size(), 4u) << "a label of its own for each place";

    auto* hide = new CHideCharacterEvent();
    hide->Character = "Hero";
    EXPECT_TRUE(Dispatch(hide));
    // The first place showing him, in place order, is the left zoomed one.
    EXPECT_FALSE(_dialogue->GetNameText(CHARACTER_SLOT_LEFT_ZOOMED)->isVisible());
    EXPECT_TRUE(_dialogue->GetNameText(CHARACTER_SLOT_LEFT)->isVisible()) << "his side's other figure stays named";
    EXPECT_TRUE(_dialogue->GetNameText(CHARACTER_SLOT_RIGHT_ZOOMED)->isVisible());
}

// The balloon's tail points at the place its speaker stands in, the zoomed one as well: beside the
// speaker's name under it, on the balloon's inner side, clear of the name's letters.
TEST_F(LinesTest, TheTailPointsAtTheSpeakersPlace)
{
    auto tailX = [this]() {
        cocos2d::Node* balloon = Prompt(_dialogue->GetCurrentPrompt())->GetLeftBalloon();
        cocos2d::Node* tail = balloon->getChildByName("Tail");
        return balloon->convertToWorldSpace(tail->getPosition()).x;
    };
    auto placeX = [this](const char* node) {
        cocos2d::Node* place = _dialogue->GetChildByName(node);
        return place->getParent()->convertToWorldSpace(place->getPosition()).x;
    };
    auto nameHalfWidth = [this](ECharacterSlot slot) {
        float widest = 0.0f;
        for (const cocos2d::LaidLine& line : _dialogue->GetNameText(slot)->getLabel()->getLines())
            widest = std::max(widest, line.width);
        return widest / 2.0f;
    };
    // The tail is 48 wide and leans by half that.
    auto expectBesideName = [&](const char* place, ECharacterSlot slot) {
        const float clear = placeX(place) + nameHalfWidth(slot);
        EXPECT_GT(nameHalfWidth(slot), 0.0f) << place;
        EXPECT_GE(tailX() - 48.0f, clear) << place << ": over the name's letters";
        EXPECT_LE(tailX(), clear + 70.0f) << place << ": away from the speaker";
    };
    Show("Hero", CHARACTER_SLOT_LEFT);
    Show("Innkeep", CHARACTER_SLOT_LEFT_ZOOMED);
    Say("Innkeep", "LINE_1");
    expectBesideName("Character0ZoomedSlot", CHARACTER_SLOT_LEFT_ZOOMED);
    Say("Hero", "LINE_1");
    expectBesideName("Character0Slot", CHARACTER_SLOT_LEFT);
}

TEST_F(LinesTest, LinesFasterThanTheirAnimationsStillLetTheScreenFinishAndTheLastLineBeClicked)
{
    // Every prompt is pushed back or reused while its own show or hide still runs.
    for (int i = 0; i < 5; ++i)
        Say("Hero", "LINE_1");
    Say("Innkeep", "LINE_2", true);
    DialogueQueue()->Unlock(); // the fixture's wait
    Frame(kAnimFrames);
    EXPECT_EQ(Prompt(_dialogue->GetCurrentPrompt())->GetState(), CWidget::STATE_SHOWN);
    ASSERT_EQ(DialogueQueue()->GetLockCount(), 1);
    ClickPanel();
    EXPECT_EQ(DialogueQueue()->GetLockCount(), 0);

    Frame(); // nothing left: the screen hides
    Frame(kAnimFrames);
    EXPECT_EQ(_dialogue->GetState(), CWidget::STATE_HIDDEN) << "no child animation left pending";
}

TEST_F(LinesTest, SuppressedPromptsVanishAndComeBackWithoutChangingState)
{
    Say("Hero", "LINE_1");
    Say("Hero", "LINE_2");
    Frame(kAnimFrames);
    EXPECT_TRUE(Dispatch(new CSuppressPromptsEvent()));
    EXPECT_FALSE(Prompt(1)->GetRootNode()->isVisible());
    EXPECT_FALSE(Prompt(2)->GetRootNode()->isVisible());
    EXPECT_EQ(Prompt(2)->GetState(), CWidget::STATE_SHOWN);

    EXPECT_TRUE(Dispatch(new CRestorePromptsEvent()));
    EXPECT_TRUE(Prompt(1)->GetRootNode()->isVisible());
    EXPECT_TRUE(Prompt(2)->GetRootNode()->isVisible());
    EXPECT_FALSE(Prompt(3)->GetRootNode()->isVisible()) << "a prompt not on screen stays away";
}

} // namespace
} // namespace dialogue_test
