#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
class Node;
}

class CSkillAnim;

// The place on the main scene where a combat skill's animation is loaded by name and played.
// It passes on the animation's started, impact and ended moments as its own events, with itself
// as the widget, so that the combat screen can hang knockbacks and numbers on them.
class CSkillAnimSlot : public CWidget
{
public:
    CSkillAnimSlot();
    ~CSkillAnimSlot() override;

    // Loads "Combat/Anims/" + name + ".csb" in place of the current animation; a missing file
    // leaves the slot empty.
    virtual void SetAnim(const std::string& name, const std::string& soundEffect);
    virtual void ShowAnim();
    virtual void ClearAnim();
    virtual bool IsEmpty();
    virtual void OnSkillAnimStart();
    virtual void OnSkillAnimImpact();
    virtual void OnSkillAnimEnd();

    CSkillAnim* GetAnim() const { return _anim; }

    CWidgetEvent _startedEvent;
    CWidgetEvent _impactEvent;
    CWidgetEvent _endedEvent;

private:
    cocos2d::Node* _node;
    CSkillAnim* _anim;
};
