#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
class Node;
class ParticleSystem;
}
namespace cocostudio {
namespace timeline {
class Frame;
}
} // namespace cocostudio

// One loaded combat-skill animation. A layout with a "FrameEvents" node marks its sound and its
// impact with frame events; any other is timed: started three frames into "Show", sound at the
// middle of "Show", no impact. Modal, and from its show until its show animation ends it also
// holds the encounter and dialogue queues; it hides itself then.
class CSkillAnim : public CWidget
{
public:
    explicit CSkillAnim(const std::string& fileName);

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void OnShow() override;
    void OnShowAnimEnd() override;
    virtual void SetSoundEffect(const std::string& soundEffect) { _soundEffect = soundEffect; }

    void PlaySoundEffect();
    void OnFrameEvent(cocostudio::timeline::Frame* frame);
    void OnMidShow();
    void OnStartShow();

    const std::string& GetSoundEffect() const { return _soundEffect; }

    CWidgetEvent _startedEvent;
    CWidgetEvent _impactEvent;
    CWidgetEvent _endedEvent;

private:
    std::string _soundEffect;
    cocos2d::Node* _frameEventsNode;
    cocos2d::ParticleSystem* _firstParticles;
    cocos2d::ParticleSystem* _secondParticles;
};
