#pragma once

// INTERIM combat screen: only the members the encounter calls, with the queue locks and the
// animation-end callbacks the real screen has, and no drawing. Every animation ends on a later
// frame through the director's scheduler, never inside the call that starts it. Header-only so
// that the game layer can call it without linking the interface layer; the real screen replaces
// this file.

#include <string>
#include <vector>

#include "Base/Director.h"
#include "Base/Scheduler.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Game/Encounter/Encounter.h"

class CEncounterWidget
{
public:
    CEncounterWidget() = default;
    CEncounterWidget(const CEncounterWidget&) = delete;
    CEncounterWidget& operator=(const CEncounterWidget&) = delete;
    // A pending animation end must not reach a destroyed screen.
    ~CEncounterWidget() { Scheduler()->unscheduleAllForTarget(this); }

    // Also installs how closed turns of the combat log reach this screen.
    void InitEncounter(CEncounter* encounter)
    {
        _encounter = encounter;
        CEncounterLog::InitPushLog([](CEncounterWidget* widget, const std::string& text) {
            if (widget)
                widget->PushLog(text);
        });
    }

    void Show()
    {
        _visible = true;
        _endAnimation.clear();
    }
    void Hide() { _visible = false; }
    bool IsVisible() const { return _visible; }

    void LockCombatSkills() { _skillsLocked = true; }
    void UnlockCombatSkills() { _skillsLocked = false; }
    bool AreCombatSkillsLocked() const { return _skillsLocked; }
    void SetCombatSkill(const std::string& icon, unsigned int slot)
    {
        if (slot < 3)
            _icons[slot] = icon;
    }
    const std::string& GetCombatSkillIcon(unsigned int slot) const { return _icons[slot % 3]; }
    void LockSkill(unsigned int slot) { (void)slot; }
    void UnlockSkill(unsigned int slot) { (void)slot; }

    void SetSkillAnim(const std::string& anim, const std::string& sound)
    {
        _skillAnim = anim;
        _skillSound = sound;
    }
    void SetExtraTurnAnim(bool extraTurn) { _extraTurnAnim = extraTurn; }
    void SetSkillAnimNumbers(bool enemySkill) { (void)enemySkill; }
    // The skill animation holds the encounter queue until it ends.
    void ShowSkillAnim()
    {
        _playedAnimations.push_back(_skillAnim);
        EncounterQueue()->Lock();
        Later([] { EncounterQueue()->Unlock(); });
    }
    // The handler of the show or hide event locked the queue; the slide's end unlocks it.
    void ShowCombatSkills() { Later([] { EncounterQueue()->Unlock(); }); }
    void HideCombatSkills() { Later([] { EncounterQueue()->Unlock(); }); }

    void ShowVictoryAnim() { EndAnimation("Victory"); }
    void ShowBloodyVictoryAnim() { EndAnimation("BloodyVictory"); }
    void ShowDefeatAnim() { EndAnimation("Defeat"); }
    void ShowAmbushDefeatAnim() { EndAnimation("AmbushDefeat"); }
    void ShowKillButton() {}
    void OnEncounterEndAnimationDone()
    {
        if (_encounter)
            _encounter->Stop();
    }

    // A closed turn of the combat log, as the log panel would show it.
    void PushLog(const std::string& text) { _logText += text; }

    const std::string& GetLogText() const { return _logText; }
    const std::vector<std::string>& GetPlayedAnimations() const { return _playedAnimations; }
    // The result animation of the fight, empty until the fight is decided.
    const std::string& GetEndAnimation() const { return _endAnimation; }

private:
    static CEventSystemBase* EncounterQueue() { return CEventSystem<CEncounterEventSystem>::GetInstance(); }
    static cocos2d::Scheduler* Scheduler() { return cocos2d::Director::getInstance()->getScheduler(); }

    template <class TCall>
    void Later(TCall call)
    {
        // One shot on the next frame; each pending end has its own key.
        const std::string key = "InterimAnimationEnd" + std::to_string(_nextKey++);
        Scheduler()->schedule([call](float) { call(); }, this, 0.0f, 0u, 0.0f, false, key);
    }

    void EndAnimation(const char* name)
    {
        _endAnimation = name;
        Later([this] { OnEncounterEndAnimationDone(); });
    }

    CEncounter* _encounter = nullptr;
    bool _visible = false;
    bool _skillsLocked = false;
    bool _extraTurnAnim = false;
    std::string _icons[3];
    std::string _skillAnim;
    std::string _skillSound;
    std::string _endAnimation;
    std::string _logText;
    std::vector<std::string> _playedAnimations;
    unsigned int _nextKey = 0;
};
