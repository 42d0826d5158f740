/*
 * Plays one skill animation from its show to its own hiding and reports its moments as events.
 * Init picks one of two sources for them: frame events when the layout has a "FrameEvents" node,
 * else callbacks at frames computed from "Show". OnShow locks the encounter and dialogue queues
 * and OnShowAnimEnd unlocks them, so the two must run in pairs.
 */
#include "GUI/Widgets/SkillAnim.h"

#include "Audio/AudioSystem.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Node.h"
#include "Scene/ParticleSystem.h"
#include "Studio/ActionTimeline.h"
#include "Studio/EventFrame.h"
#include "UI/Text.h"

namespace {

// The two banners of an extra turn carry a localised text.
bool IsExtraTurnLayout(const std::string& fileName)
{
    return fileName == "Combat/Anims/ExtraTurnAnim.csb" || fileName == "Combat/Anims/EnemyExtraTurnAnim.csb";
}

// The queues an animation holds besides its modal game and encounter locks.
void HoldQueues(bool hold)
{
    CEventSystemBase* queues[] = {CEventSystem<CEncounterEventSystem>::GetInstance(),
                                  CEventSystem<CDialogueEventSystem>::GetInstance()};
    for (CEventSystemBase* queue : queues)
    {
        if (hold)
            queue->Lock();
        else
            queue->Unlock();
    }
}

} // namespace

CSkillAnim::CSkillAnim(const std::string& fileName)
    : CWidget(fileName, true)
    , _frameEventsNode(nullptr)
    , _firstParticles(nullptr)
    , _secondParticles(nullptr)
{
}

void CSkillAnim::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _firstParticles = dynamic_cast<cocos2d::ParticleSystem*>(GetChildByName("Particle1"));
    _secondParticles = dynamic_cast<cocos2d::ParticleSystem*>(GetChildByName("Particle2"));
    _frameEventsNode = GetChildByName("FrameEvents");
    if (_timeline == nullptr)
        return;

    if (_frameEventsNode != nullptr)
    {
        _timeline->setFrameEventCallFunc([this](cocostudio::timeline::Frame* frame) { OnFrameEvent(frame); });
        // Returning here keeps the timed callbacks off, so the sound is not played a second time;
        // the timeline then does not fire _startedEvent either.
        return;
    }
    if (!_timeline->IsAnimationInfoExists("Show"))
        return;
    const cocostudio::timeline::AnimationInfo show = _timeline->getAnimationInfo("Show");
    // With "Show" on frames 0 to 60 the sound comes at frame 30 and the start at frame 3; the
    // division drops a half frame, so 0 to 61 gives 30 too.
    _timeline->addFrameEndCallFunc((show.startIndex + show.endIndex) / 2, "OnMidShow", [this]() { OnMidShow(); });
    _timeline->addFrameEndCallFunc(show.startIndex + 3, "OnStartShow", [this]() { OnStartShow(); });
}

void CSkillAnim::Show()
{
    if (IsExtraTurnLayout(_fileName))
    {
        if (auto* text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("ExtraTurn")))
            text->setString(CLocalizationSystem::GetInstance()->Get("ANIM_EXTRA_TURN"));
    }
    // Taken before CWidget::Show changes the state: a Show on an animation already up must not
    // finish it from here.
    const bool wasHidden = GetState() == STATE_HIDDEN;
    CWidget::Show();
    // Without a "Show" animation the show completes at once and no end callback would ever give
    // the queues back; finish it the same way the callback does.
    if (wasHidden && GetState() == STATE_SHOWN)
        OnShowAnimEnd();
}

void CSkillAnim::OnShow()
{
    CWidget::OnShow();
    if (_firstParticles != nullptr)
        _firstParticles->start();
    if (_secondParticles != nullptr)
        _secondParticles->start();
    HoldQueues(true);
}

void CSkillAnim::OnShowAnimEnd()
{
    // The locks go before the listeners run, so what they put in these queues is not held by this
    // animation.
    HoldQueues(false);
    CWidget::OnShowAnimEnd();
    _endedEvent.Trigger(this);
    // Hide comes after the listeners, so this object must still exist when they return.
    Hide();
}

void CSkillAnim::PlaySoundEffect()
{
    if (_soundEffect.empty())
        return;
    CAudioSystem::GetInstance(false);
    CAudioSystem::PlayEffect(_soundEffect);
}

void CSkillAnim::OnFrameEvent(cocostudio::timeline::Frame* frame)
{
    auto* event = dynamic_cast<cocostudio::timeline::EventFrame*>(frame);
    if (event == nullptr)
        return;
    if (event->getEvent() == "PlaySound")
        PlaySoundEffect();
    else if (event->getEvent() == "SkillImpact")
        _impactEvent.Trigger(this);
}

void CSkillAnim::OnMidShow()
{
    PlaySoundEffect();
}

void CSkillAnim::OnStartShow()
{
    _startedEvent.Trigger(this);
}
