#pragma once

#include "GUI/ScrollingScreen.h"
#include "GUI/Widgets/Widget.h"
#include "Game/Encounter/EncounterLog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cocos2d {
namespace ui {
class ListView;
class Text;
}
} // namespace cocos2d

class CAmbushDefeatAnim;
class CBloodyVictoryAnim;
class CCombatSkillButton;
class CDefeatAnim;
class CEmptyPanelWidget;
class CEncounter;
class CEncounterKillWidget;
class CEncounterSpeechWidget;
class CLogFrameWidget;
class CMainScene;
class CPlot;
class CSkillAnimSlot;
class CSkillPromptWidget;
class CTriggerPopupWidget;
class CVictoryAnim;

// The screen of a fight: the presentation side of the encounter. The encounter calls it to show
// the screen, fill, lock and animate the three skill buttons, play a skill's animation with its
// floating numbers and the knockback of the side that was hit, and play the result popup whose
// end stops the fight. In the other direction it turns clicks on the skill buttons into a preview
// and, on a second click, into the event that uses the skill. It also shows the combat log.
class CEncounterWidget : public CWidget, public IScrollingScreen, public IEncounterLogScreen
{
public:
    static constexpr int SKILL_BUTTON_COUNT = 3;

    CEncounterWidget();
    ~CEncounterWidget() override;

    void Init(cocos2d::Node* node) override;
    void Hide() override;
    void Show() override;
    void RegisterChildren() override;

    // Added virtual operations, in this order.
    virtual void InitLogFrame(CLogFrameWidget* logFrame);
    virtual void InitMainScene(CMainScene* mainScene);
    virtual void SetPlot(CPlot* plot);
    bool IsActive() override;
    void OnMouseScrolled(EScrollDirection direction) override;
    // The text is ignored: the same as Show().
    virtual void Show(const std::string& text);

    // Also installs how closed turns of the combat log reach this screen.
    void InitEncounter(CEncounter* encounter);

    // Called by the encounter during a fight.
    void ShowCombatSkills();
    void HideCombatSkills();
    void UnlockCombatSkills();
    void LockCombatSkills();
    void SetCombatSkill(const std::string& iconFileName, unsigned int index);
    void LockSkill(unsigned int index);
    void UnlockSkill(unsigned int index);
    void SetSkillAnim(const std::string& animName, const std::string& soundFileName);
    void SetExtraTurnAnim(bool extraTurn);
    void SetSkillAnimNumbers(bool enemySkill);
    void ShowSkillAnim();
    void ShowKillButton();
    void ShowVictoryAnim();
    void ShowDefeatAnim();
    void ShowBloodyVictoryAnim();
    void ShowAmbushDefeatAnim();
    CEncounterSpeechWidget* GetSpeechWidget() const { return _speechWidget; }
    CTriggerPopupWidget* GetTriggerPopup() const { return _triggerPopup; }
    void PushLog(const std::string& text) override;
    void ClearLog();
    // Shows only the log's entries that lie whole in its box; the GUI dispatcher calls it every frame
    // while the screen is visible, so the wheel's scrolling never leaves half a line at an edge.
    void RefreshLogLines();

    // Called by others (the story's tutorial glows).
    CCombatSkillButton* GetCombatSkillButton(int index) const;
    CEmptyPanelWidget* GetSkillButtonsBackground() const { return _skillButtonBackground; }

    // Callbacks.
    void OnCombatSkillButton(CWidget* sender);
    void OnCombatSkillButton(int index);
    void OnHideSkillPrompt();
    void OnKillButton();
    void OnSkillAnimStarted();
    void OnSkillAnimImpact();
    void OnSkillAnimEnded();
    void OnEncounterEndAnimationDone();
    void OnShowCombatSkillsEnd();
    void OnHideCombatSkillsEnd();
    void PlayKnockbackAnimation();

    // State, for the story and for tests.
    int32_t GetSelectedSkill() const { return _selectedSkill; }
    bool AreCombatSkillsLocked() const { return _skillsLocked; }
    bool IsExtraTurnAnim() const { return _extraTurnAnim; }
    bool GetKnockbackPlayer() const { return _knockbackPlayer; }
    bool GetKnockbackEnemy() const { return _knockbackEnemy; }
    CSkillPromptWidget* GetSkillPrompt() const { return _skillPrompt; }
    // Puts the skill prompt away at once, whether it stands, comes in or fades.
    void CloseSkillPrompt();
    CEncounterKillWidget* GetKillWidget() const { return _killWidget; }
    CVictoryAnim* GetVictoryAnim() const { return _victoryAnim; }
    CDefeatAnim* GetDefeatAnim() const { return _defeatAnim; }
    CBloodyVictoryAnim* GetBloodyVictoryAnim() const { return _bloodyVictoryAnim; }
    CAmbushDefeatAnim* GetAmbushDefeatAnim() const { return _ambushDefeatAnim; }
    cocos2d::ui::ListView* GetLogList() const { return _logList; }
    // The skill animations shown since the screen was last shown, in order.
    const std::vector<std::string>& GetShownSkillAnims() const { return _shownSkillAnims; }

    static const char* const LAYOUT_FILE;

private:
    // The enemy's name as shown: the localised instance name of the current enemy.
    std::string GetEnemyDisplayName() const;
    void ShowPromptPreview(int index);
    // A lesson's bubble stands and takes the touches: the skill buttons wait for it.
    bool UnderALesson() const;
    void ReleaseNumbers();
    void DropWaitingNumbers();

    CMainScene* _mainScene;
    CEncounterSpeechWidget* _speechWidget;
    CLogFrameWidget* _logFrame;
    CEmptyPanelWidget* _skillButtonBackground;
    CCombatSkillButton* _skillButtons[SKILL_BUTTON_COUNT];
    CEncounterKillWidget* _killWidget;
    CTriggerPopupWidget* _triggerPopup;
    cocos2d::ui::ListView* _logList;
    cocos2d::ui::Text* _logEntryTemplate;
    CVictoryAnim* _victoryAnim;
    CDefeatAnim* _defeatAnim;
    CBloodyVictoryAnim* _bloodyVictoryAnim;
    CAmbushDefeatAnim* _ambushDefeatAnim;
    CSkillAnimSlot* _skillAnimSlot;
    CSkillPromptWidget* _skillPrompt;
    int32_t _selectedSkill;
    CEncounter* _encounter;
    CPlot* _plot;
    bool _extraTurnAnim;
    bool _knockbackPlayer;
    bool _knockbackEnemy;
    bool _skillsLocked;
    // The number queues are held from SetSkillAnimNumbers to the impact; one hold per pair, so
    // that an animation without numbers never releases someone else's hold.
    bool _numbersHeld;
    std::string _skillAnimName;
    std::vector<std::string> _shownSkillAnims;
};
