/*
 * Plays skill animations in a slot and checks which queues are held, when the slot reports its
 * start, impact and end, and on which frame the sound is played. SetAnim loads a layout under the
 * slot's node, ShowAnim takes the holds and starts it, and PlayOut steps frames until it has
 * hidden again. CSlotRecorder listens to the slot's events and notes the frame and lock counts
 * inside each callback, since the counts can change again before the step returns.
 */
#include "FightersFixture.h"

#include "GUI/Widgets/SkillAnim.h"
#include "GUI/Widgets/SkillAnimSlot.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "Studio/ActionTimeline.h"
#include "UI/Text.h"

#include <functional>

namespace {

// Another banner-like animation whose text must stay as its layout gives it.
const char* const kOtherTextAnim = R"({
  "node": { "name": "OtherTextAnim", "visible": false, "children": [ { "type": "Text", "name": "ExtraTurn", "text": "keep" } ] },
  "timeline": { "duration": 20, "animations": [ { "name": "Show", "start": 0, "end": 10 }, { "name": "Hide", "start": 11, "end": 20 } ] }
})";

// An animation whose layout brings no "Show" at all.
const char* const kStillAnim = R"({ "node": { "name": "StillAnim", "visible": false } })";

// Records the moments the slot reports, with the frame of the animation's timeline and the lock
// counts of the game, encounter and dialogue queues at that moment.
class CSlotRecorder
{
public:
    struct SMoment
    {
        std::string what;
        int frame;
        int game, encounter, dialogue;
    };

    explicit CSlotRecorder(CSkillAnimSlot& slot)
        : _slot(slot)
    {
        // The callbacks call into this recorder, so it has to stay alive for as long as the slot
        // plays.
        slot._startedEvent += new CWidgetCallback<CSlotRecorder, &CSlotRecorder::OnStarted>(this);
        slot._impactEvent += new CWidgetCallback<CSlotRecorder, &CSlotRecorder::OnImpact>(this);
        slot._endedEvent += new CWidgetCallback<CSlotRecorder, &CSlotRecorder::OnEnded>(this);
    }

    void OnStarted(CWidget* widget) { Note("started", widget); }
    void OnImpact(CWidget* widget) { Note("impact", widget); }
    void OnEnded(CWidget* widget) { Note("ended", widget); }

    // Returns the first moment of that name, or null if it was never reported. The pointer goes
    // into the vector and may dangle once another moment is recorded, so use it before playing
    // again.
    const SMoment* Find(const std::string& what) const
    {
        for (const SMoment& moment : moments)
            if (moment.what == what)
                return &moment;
        return nullptr;
    }

    std::vector<SMoment> moments;
    bool slotAsWidget = true;

private:
    void Note(const char* what, CWidget* widget)
    {
        // Once an event arrives with a widget other than the slot, this stays false for the rest
        // of the test.
        slotAsWidget = slotAsWidget && widget == &_slot;
        // Reads the loaded animation, so an event may be raised only while the slot has one.
        moments.push_back({what, _slot.GetAnim()->GetTimeline()->getCurrentFrame(),
                           CEventSystem<CGameEventSystem>::GetInstance()->GetLockCount(),
                           CEventSystem<CEncounterEventSystem>::GetInstance()->GetLockCount(),
                           CEventSystem<CDialogueEventSystem>::GetInstance()->GetLockCount()});
    }

    CSkillAnimSlot& _slot;
};

class SkillAnimSlotTest : public FightersFixture
{
protected:
    void SetUp() override
    {
        FightersFixture::SetUp();
        MakeFolders();
        // Not real audio: the test sound output only records what is played.
        Write("hit.ogg", "ogg");
        Write("Combat/Anims/OtherTextAnim.csb", kOtherTextAnim);
        Write("Combat/Anims/StillAnim.csb", kStillAnim);
        _slotNode = cocos2d::Node::create();
        _scene->addChild(_slotNode);
        // This node was not made by Bind, so it is listed by hand for TearDown to remove along
        // with whatever the slot loaded under it.
        _bound.push_back(_slotNode);
        _slot.Init(_slotNode);
    }

    // Steps until the animation has hidden again, noting the frame of the first sound.
    void PlayOut()
    {
        // The sound is looked for before the state, so one played on the very last frame still
        // counts. Only the first sound sets _soundFrame, and a later PlayOut in the same test does
        // not reset it.
        ASSERT_GT(StepUntil([&] {
                      if (_soundFrame < 0 && !_sounds->Played().empty())
                          _soundFrame = _slot.GetAnim()->GetTimeline()->getCurrentFrame();
                      return _slot.GetAnim()->GetState() == CWidget::STATE_HIDDEN;
                  }),
                  0);
    }

    std::string BannerText()
    {
        // A missing child or one that is not a Text gives null, and the placeholder then makes the
        // failed comparison readable.
        auto* text = dynamic_cast<cocos2d::ui::Text*>(_slot.GetAnim()->GetChildByName("ExtraTurn"));
        return text != nullptr ? text->getString() : "<no text>";
    }

    cocos2d::Node* _slotNode = nullptr;
    CSkillAnimSlot _slot;
    int _soundFrame = -1;
};

TEST_F(SkillAnimSlotTest, ShowHoldsGameEncounterTwiceAndDialogueUntilTheShowEnds)
{
    CSlotRecorder recorder(_slot);
    _slot.SetAnim("PlaceholderImpactAnim", "hit.ogg");
    ASSERT_FALSE(_slot.IsEmpty());
    EXPECT_EQ(_slot.GetAnim()->GetRootNode()->getParent(), _slotNode);

    _slot.ShowAnim();
    // Two sets of holds add up here. The modal one takes the game and encounter queues, the show
    // takes the encounter and dialogue queues: game 1, encounter 2, dialogue 1. When the show
    // ends, its set is returned and 1, 1, 0 remain until the hide.
    EXPECT_EQ(Locks(GameQueue()), 1);
    EXPECT_EQ(Locks(EncounterQueue()), 2);
    EXPECT_EQ(Locks(DialogueQueue()), 1);
    EXPECT_EQ(Locks(GUIQueue()), 0);
    PlayOut();

    // At the end of the show only the modal hold is left; the hide that follows drops it.
    const CSlotRecorder::SMoment* ended = recorder.Find("ended");
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->frame, _slot.GetAnim()->GetTimeline()->getAnimationInfo("Show").endIndex);
    EXPECT_EQ(ended->game, 1);
    EXPECT_EQ(ended->encounter, 1);
    EXPECT_EQ(ended->dialogue, 0);
    const CSlotRecorder::SMoment* impact = recorder.Find("impact");
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->encounter, 2);
    EXPECT_TRUE(recorder.slotAsWidget);

    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    EXPECT_EQ(Locks(DialogueQueue()), 0);

    // The animation stays loaded and plays again.
    ASSERT_FALSE(_slot.IsEmpty());
    _slot.ShowAnim();
    EXPECT_EQ(Locks(EncounterQueue()), 2);
    PlayOut();
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    // Two plays with an impact and an end each; this layout reports no start.
    EXPECT_EQ(recorder.moments.size(), 4u);
}

TEST_F(SkillAnimSlotTest, FrameEventsRaiseImpactAndSoundWhereTheLayoutPutsThem)
{
    CSlotRecorder recorder(_slot);
    _slot.SetAnim("PlaceholderImpactAnim", "hit.ogg");
    _slot.ShowAnim();
    PlayOut();
    ASSERT_NE(recorder.Find("impact"), nullptr);
    // This layout has frame events of its own, which put the sound at frame 3 and the impact at
    // frame 10.
    EXPECT_EQ(recorder.Find("impact")->frame, 10);
    EXPECT_EQ(recorder.Find("started"), nullptr);
    EXPECT_EQ(_sounds->Played(), std::vector<std::string>{"hit.ogg"});
    EXPECT_EQ(_soundFrame, 3);
}

TEST_F(SkillAnimSlotTest, TimedAnimationStartsAtFrameThreeAndSoundsHalfway)
{
    CSlotRecorder recorder(_slot);
    _slot.SetAnim("ExtraTurnAnim", "hit.ogg");
    _slot.ShowAnim();
    PlayOut();
    // Here the start is reported and the impact is not, the reverse of the layout with frame
    // events.
    ASSERT_NE(recorder.Find("started"), nullptr);
    EXPECT_EQ(recorder.Find("started")->frame, 3);
    EXPECT_EQ(recorder.Find("impact"), nullptr);
    EXPECT_EQ(_sounds->Played(), std::vector<std::string>{"hit.ogg"});
    EXPECT_EQ(_soundFrame, 15);

    // Without a sound the animation plays silently.
    _sounds->TakePlayed();
    _slot.SetAnim("ExtraTurnAnim", "");
    _slot.ShowAnim();
    PlayOut();
    // The record was emptied before this second run, so an entry here could only come from the
    // animation without a sound.
    EXPECT_TRUE(_sounds->Played().empty());
}

TEST_F(SkillAnimSlotTest, OnlyTheExtraTurnBannersGetTheLocalisedText)
{
    const std::string banner = CLocalizationSystem::GetInstance()->Get("ANIM_EXTRA_TURN");
    for (const char* name : {"ExtraTurnAnim", "EnemyExtraTurnAnim"})
    {
        _slot.SetAnim(name, "");
        _slot.ShowAnim();
        // Checked before any frame is stepped: the text is already in place when ShowAnim returns.
        EXPECT_EQ(BannerText(), banner) << name;
        PlayOut();
    }
    // Its text child is also called "ExtraTurn", so the slot has to choose by the animation's name
    // and not by finding such a child.
    _slot.SetAnim("OtherTextAnim", "");
    _slot.ShowAnim();
    EXPECT_EQ(BannerText(), "keep");
    PlayOut();
}

TEST_F(SkillAnimSlotTest, AMissingAnimationEmptiesTheSlot)
{
    _slot.SetAnim("PlaceholderImpactAnim", "hit.ogg");
    ASSERT_FALSE(_slot.IsEmpty());
    testing::internal::CaptureStdout();
    _slot.SetAnim("NoSuchAnim", "hit.ogg");
    // Compared letter for letter, including "Skil" and the line break, so a change to the slot's
    // message must be made here as well.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Skil anim NoSuchAnim does not exist!\n");
    // The failed load also removes the animation that was there before; the slot does not fall
    // back to it.
    EXPECT_TRUE(_slot.IsEmpty());
    EXPECT_EQ(_slot.GetAnim(), nullptr);
    EXPECT_EQ(_slotNode->getChildrenCount(), 0u);

    // Showing an empty slot must take no holds, as no animation would ever end to give them back.
    _slot.ShowAnim();
    EXPECT_EQ(Locks(GameQueue()) + Locks(EncounterQueue()) + Locks(DialogueQueue()), 0);

    _slot.SetAnim("ExtraTurnAnim", "");
    _slot.ClearAnim();
    EXPECT_TRUE(_slot.IsEmpty());
    EXPECT_EQ(_slotNode->getChildrenCount(), 0u);
}

// A layout without "Show" would otherwise keep every queue held for good.
TEST_F(SkillAnimSlotTest, AnAnimationWithoutShowGivesItsHoldsBackAtOnce)
{
    CSlotRecorder recorder(_slot);
    _slot.SetAnim("StillAnim", "");
    _slot.ShowAnim();
    // No frame is stepped after ShowAnim, so the holds are returned within the call itself.
    EXPECT_EQ(Locks(GameQueue()), 0);
    EXPECT_EQ(Locks(EncounterQueue()), 0);
    EXPECT_EQ(Locks(DialogueQueue()), 0);
    EXPECT_EQ(_slot.GetAnim()->GetState(), CWidget::STATE_HIDDEN);
    // The end is still reported, exactly once, so a listener waiting for it is not left hanging.
    ASSERT_EQ(recorder.moments.size(), 1u);
    EXPECT_EQ(recorder.moments[0].what, "ended");
}

} // namespace
