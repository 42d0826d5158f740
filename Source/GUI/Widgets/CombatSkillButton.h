#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>
#include <vector>

namespace cocos2d {
class Node;
namespace ui {
class ImageView;
}
} // namespace cocos2d

namespace cocostudio {
namespace timeline {
class Frame;
}
} // namespace cocostudio

// One of the three skill slots of the combat screen. It changes its icon through "Displace"
// (the picture swaps at the "SwapIcon" frame), highlights on "Select", pushes in on use, and
// while the enemy acts answers clicks with the disabled sound only. Its displace and push-in
// hold the event queues so that the fight waits for them.
class CCombatSkillButton : public CWidget
{
public:
    CCombatSkillButton();
    ~CCombatSkillButton() override;

    void Init(cocos2d::Node* node) override;
    void OnHide() override;

    void Set(const std::string& iconFileName);
    void Lock();
    void Unlock();
    void Enable();
    void Disable();
    void PlaySelectAnim();
    void PlayPushInAnim();
    void HideHighlight();
    void PlayDisplaceAnim();
    bool IsLocked() const { return _locked; }
    bool IsDisplacing() const { return _displacing; }
    bool IsPushing() const { return _pushing; }
    bool IsDisabled() const { return _disabled; }
    void PlayDisabledSound();

    // Timeline callbacks.
    void OnAnimFrame(cocostudio::timeline::Frame* frame);
    void OnDisplaceAnimEnd();
    void OnPushInAnimEnd();

    const std::string& GetCurrentIcon() const { return _currentIcon; }
    const std::string& GetAssignedIcon() const { return _assignedIcon; }
    cocos2d::ui::ImageView* GetIconImage() const { return _icon; }

    static const char* const LAYOUT_FILE;
    static const char* const STUPOR_ICON;

private:
    void LoadIcon(const std::string& name);
    // Grey while the button is disabled or its slot is held by a daze: a dazed card that looked as
    // usable as the others read as a freeze when a press did nothing.
    void RefreshShade();

    cocos2d::ui::ImageView* _icon;
    cocos2d::Node* _background;
    std::string _currentIcon;
    std::string _assignedIcon;
    bool _locked;
    bool _disabled;
    bool _displacing;
    bool _pushing;
    std::vector<IWidgetCallback*> _disabledClickCallbacks;
    std::vector<IWidgetCallback*> _savedCallbacks;
};
