#pragma once

#include "Events/DialogueEvents.h"
#include "Events/EventDispatcher.h"
#include "GUI/Widgets/CharacterSlotType.h"
#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CCharacter;
class CCharacterSlot;
class CCharactersManager;
class CDialogue;
class CDialogueKillWidget;
class CMainScene;
class CMerchantsManager;
class CPlayer;
class CPlot;
class CSkillAnimSlot;
class CSpeechPromptWidget;

// The dialogue screen: two speakers face each other and their lines appear in speech balloons.
// It is also the one consumer of the dialogue queue: a dialogue's script only queues commands,
// and this screen carries them out one by one while it is visible, holding the queue wherever
// the player must read, click or watch something first. Modal.
class CDialogueWidget : public CWidget, public CEventDispatcher<CDialogueEvent>
{
public:
    static constexpr int PROMPT_COUNT = 4;

    CDialogueWidget();
    ~CDialogueWidget() override;

    void Init(cocos2d::Node* node) override;
    void Hide() override;
    void OnShow() override;
    void OnHide() override;
    void RegisterChildren() override;

    // Added virtual operations, in this order.
    virtual void SetPlayer(CPlayer* player);
    virtual void SetPlot(CPlot* plot);
    bool DispatchEvent(const CDialogueEvent* event) override;

    void InitMainScene(CMainScene* scene) { _mainScene = scene; }
    void InitCharactersManager(CCharactersManager* manager) { _charactersManager = manager; }
    void InitMerchantsManager(CMerchantsManager* manager) { _merchantsManager = manager; }

    // Starts the dialogue: the screen is cleared, the script queues its commands, the screen shows.
    void Show(CDialogue* dialogue);
    using CWidget::Show;

    // The per-frame pump of the dialogue queue while the screen is visible.
    void Update(float delta);

    // One handler per dialogue event class; every one reports the event handled.
    template <class TEvent>
    bool ProcessEvent(const TEvent* event);

    void PauseDialogue() { _paused = true; }
    void ResumeDialogue() { _paused = false; }
    bool IsPaused() const { return _paused; }
    // Holds the dialogue queue once; a click on the panel releases it.
    void Wait();

    void SuppressPrompts();
    void RestorePrompts();
    void Clear();
    void OnTouch();
    void OnKillButton(CWidget* widget);

    // Character operations.
    void ShowCharacter(const std::string& name, ECharacterSlot slot);
    void HideCharacter(const std::string& name);
    void PushText(const std::string& speaker, const std::string& textKey, bool blocking);
    void ShowSkillAnim(const std::string& name);
    CCharacterSlot* GetCharacterSlot(const std::string& name);
    CCharacterSlot* GetCharacterSlot(ECharacterSlot slot);
    ECharacterSlot GetSlotType(CCharacterSlot* slot);
    void SetCharacterName(const std::string& key, ECharacterSlot slot);
    void ClearCharacterNames();

    // Read access for the scene and the story.
    CPlayer* GetPlayer() const { return _player; }
    CPlot* GetPlot() const { return _plot; }
    CMainScene* GetMainScene() const { return _mainScene; }
    CWidget* GetMarkerWidget() const { return _markerWidget; }
    CSpeechPromptWidget* GetSpeechPrompt(int index) const { return _speechPrompts[index]; }
    const std::string& GetLineTextKey(int index) const { return _lineTextKeys[index]; }
    const std::string& GetLineSpeakerKey(int index) const { return _lineSpeakerKeys[index]; }
    const std::string& GetNameKey(ECharacterSlot slot) const { return _nameKeys[slot]; }
    int GetCurrentPrompt() const { return _currentPrompt; }
    cocos2d::ui::Text* GetNameText(ECharacterSlot slot) const { return _nameTexts[slot]; }
    CDialogueKillWidget* GetKillWidget() const { return _killWidget; }

    static const char* const LAYOUT_FILE;

private:
    // The dialogue character of that script name, null when there is none.
    CCharacter* FindCharacter(const std::string& name) const;
    // The live value, or the one loaded with the script when the live one is empty.
    static std::string GetCharacterNode(CCharacter* character);
    static std::string GetDisplayNameKey(CCharacter* character);
    // Hides or redraws the prompts on screen.
    void SetPromptsDrawn(bool drawn);
    // Shows the text bubble without arrows at a position; the lines wait hidden until it has gone.
    void ShowBubble(const std::string& text, const cocos2d::Vec2& position, bool closeOnTouch, float lineWidth);

    bool _paused;
    // The lines were hidden for a bubble, to be drawn again when it has gone.
    bool _linesUnderBubble;
    CPlayer* _player;
    CPlot* _plot;
    CMainScene* _mainScene;
    CWidget* _markerWidget;
    CSpeechPromptWidget* _speechPrompts[PROMPT_COUNT];
    std::string _lineTextKeys[PROMPT_COUNT];
    std::string _lineSpeakerKeys[PROMPT_COUNT];
    // One name under each of the four places, so that four figures are all named.
    std::string _nameKeys[CHARACTER_SLOT_COUNT];
    int _currentPrompt;
    CCharacterSlot* _characterSlots[CHARACTER_SLOT_COUNT];
    CCharactersManager* _charactersManager;
    CMerchantsManager* _merchantsManager;
    cocos2d::ui::Text* _nameTexts[CHARACTER_SLOT_COUNT];
    CSkillAnimSlot* _skillAnimSlot;
    CDialogueKillWidget* _killWidget;
};
