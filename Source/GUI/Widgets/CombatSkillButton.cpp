#include "GUI/Widgets/CombatSkillButton.h"

#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Scene/Node.h"
#include "Studio/ActionTimeline.h"
#include "Studio/EventFrame.h"
#include "UI/ImageView.h"

const char* const CCombatSkillButton::LAYOUT_FILE = "Widgets/CombatSkillButtonNode.csb";
const char* const CCombatSkillButton::STUPOR_ICON = "skill_stupor.png";

namespace {

const char* const kIconFolder = "Skills/Icons/";
const char* const kDisplace = "Displace";
const char* const kPushIn = "PushIn";
const char* const kSelect = "Select";
const char* const kSwapIcon = "SwapIcon";

CEventSystemBase* EncounterQueue()
{
    return CEventSystem<CEncounterEventSystem>::GetInstance();
}

CEventSystemBase* GameQueue()
{
    return CEventSystem<CGameEventSystem>::GetInstance();
}

} // namespace

CCombatSkillButton::CCombatSkillButton()
    : CWidget(LAYOUT_FILE, false)
    , _icon(nullptr)
    , _background(nullptr)
    , _locked(false)
    , _disabled(false)
    , _displacing(false)
    , _pushing(false)
{
}

CCombatSkillButton::~CCombatSkillButton()
{
    // The node may outlive the button: its timeline must not call back into it.
    if (_timeline != nullptr)
        _timeline->clearFrameEventCallFunc();
    // While disabled the touched event holds the disabled-click list; give it back its own list so
    // that each callback is deleted exactly once.
    if (_disabled)
        _touchedEvent.SetCallbacks(_savedCallbacks);
    for (IWidgetCallback* callback : _disabledClickCallbacks)
        delete callback;
}

void CCombatSkillButton::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _icon = dynamic_cast<cocos2d::ui::ImageView*>(GetChildByName("Icon"));
    _background = GetChildByName("Background");

    for (IWidgetCallback* callback : _disabledClickCallbacks)
        delete callback;
    _disabledClickCallbacks.clear();
    _savedCallbacks.clear();
    _disabledClickCallbacks.push_back(
        new CWidgetDefaultCallback<CCombatSkillButton, &CCombatSkillButton::PlayDisabledSound>(this));

    RegisterOnTouchEvent("Panel");
    if (_timeline == nullptr)
        return;
    _timeline->setFrameEventCallFunc([this](cocostudio::timeline::Frame* frame) { OnAnimFrame(frame); });
    if (_timeline->IsAnimationInfoExists(kDisplace))
        _timeline->addFrameEndCallFunc(_timeline->getAnimationInfo(kDisplace).endIndex, "OnDisplaceAnimEnd",
                                       [this]() { OnDisplaceAnimEnd(); });
    if (_timeline->IsAnimationInfoExists(kPushIn))
        _timeline->addFrameEndCallFunc(_timeline->getAnimationInfo(kPushIn).endIndex, "OnPushInAnimEnd",
                                       [this]() { OnPushInAnimEnd(); });
}

void CCombatSkillButton::OnHide()
{
    CWidget::OnHide();
    // A hidden button never reaches its end frames: it gives its holds back now.
    if (_displacing)
        OnDisplaceAnimEnd();
    if (_pushing)
        OnPushInAnimEnd();
}

void CCombatSkillButton::Set(const std::string& iconFileName)
{
    _assignedIcon = iconFileName;
    if (GetState() == STATE_SHOWN)
    {
        _currentIcon = iconFileName;
        PlayDisplaceAnim();
        return;
    }
    LoadIcon(iconFileName);
}

void CCombatSkillButton::Lock()
{
    _locked = true;
    _currentIcon = STUPOR_ICON;
    RefreshShade();
    PlayDisplaceAnim();
}

void CCombatSkillButton::Unlock()
{
    _locked = false;
    _currentIcon = _assignedIcon;
    RefreshShade();
    PlayDisplaceAnim();
}

void CCombatSkillButton::Enable()
{
    if (!_disabled)
        return;
    _touchedEvent.SetCallbacks(_savedCallbacks);
    _savedCallbacks.clear();
    _disabled = false;
    RefreshShade();
}

void CCombatSkillButton::Disable()
{
    if (_disabled)
        return;
    _savedCallbacks = _touchedEvent.GetCallbacks();
    _touchedEvent.SetCallbacks(_disabledClickCallbacks);
    _disabled = true;
    RefreshShade();
}

void CCombatSkillButton::RefreshShade()
{
    for (cocos2d::Node* node : {_background, static_cast<cocos2d::Node*>(_icon)})
    {
        if (node == nullptr)
            continue;
        if (_disabled || _locked)
            ApplyGrayscaleShader(node);
        else
            ApplyDefaultShader(node);
    }
}

void CCombatSkillButton::PlaySelectAnim()
{
    PlayAnim(kSelect, false);
}

void CCombatSkillButton::PlayPushInAnim()
{
    // A restarted push-in reaches its end frame once: one hold only.
    if (!_pushing)
        EncounterQueue()->Lock();
    _pushing = true;
    PlayAnim(kPushIn, false);
}

void CCombatSkillButton::HideHighlight()
{
    // A running push-in or displace owns the look: cut short, it would never reach the end frame
    // that gives its hold back, and the fight would stay locked.
    if (_timeline == nullptr || !_timeline->IsAnimationInfoExists(kPushIn) || _pushing || _displacing)
        return;
    _timeline->gotoFrameAndPlay(_timeline->getAnimationInfo(kPushIn).endIndex, true);
}

void CCombatSkillButton::PlayDisplaceAnim()
{
    // The displace replaces a push-in still running: its end frame will not come, so its hold goes.
    if (_pushing)
        OnPushInAnimEnd();
    // A displace restarted while running reaches its end frame once: one hold only.
    const bool held = _displacing;
    _displacing = true;
    PlayAnim(kDisplace, false);
    if (held)
        return;
    EncounterQueue()->Lock();
    GameQueue()->Lock();
}

void CCombatSkillButton::PlayDisabledSound()
{
    CWidget::PlayDisabledSound();
}

void CCombatSkillButton::OnAnimFrame(cocostudio::timeline::Frame* frame)
{
    auto* event = dynamic_cast<cocostudio::timeline::EventFrame*>(frame);
    if (event != nullptr && event->getEvent() == kSwapIcon)
        LoadIcon(_currentIcon);
}

void CCombatSkillButton::OnDisplaceAnimEnd()
{
    // The end frame is also crossed by plays that took no hold (the resting loop after a reset).
    if (!_displacing)
        return;
    _displacing = false;
    EncounterQueue()->Unlock();
    GameQueue()->Unlock();
}

void CCombatSkillButton::OnPushInAnimEnd()
{
    if (!_pushing)
        return;
    _pushing = false;
    EncounterQueue()->Unlock();
}

void CCombatSkillButton::LoadIcon(const std::string& name)
{
    if (_icon != nullptr)
        _icon->loadTexture(kIconFolder + name, cocos2d::ui::Widget::TextureResType::LOCAL);
}
