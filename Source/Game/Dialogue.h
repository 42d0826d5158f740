#pragma once

#include <string>

#include "Scripting/LuaBinding.h"

class CItemsManager;

// The script binding of a scripted dialogue (script class "Dialogue"). One line per method,
// property or called script function; see Scripting/LuaBinding.h for the entry forms. The methods
// are the dialogue's commands, in the order their natives are installed.
#define GALDMERE_DIALOGUE_BINDING(METHOD, PROPERTY, HOOK)     \
    METHOD(Pause, "")                                         \
    METHOD(Resume, "")                                        \
    METHOD(ShowCharacterLeft, "character")                    \
    METHOD(ShowCharacterRight, "character")                   \
    METHOD(ShowCharacterLeftZoomed, "character")              \
    METHOD(ShowCharacterRightZoomed, "character")             \
    METHOD(HideCharacter, "character")                        \
    METHOD(PushText, "character, text")                       \
    METHOD(PushUnblockingText, "character, text")             \
    METHOD(Wait, "")                                          \
    METHOD(SuppressDialoguePrompts, "")                       \
    METHOD(RestoreDialoguePrompts, "")                        \
    METHOD(ShowCharacterDeath, "characterName")               \
    METHOD(ShowBubble, "textKey")                             \
    METHOD(ShowBubbleAtCharacter, "textKey, characterName")   \
    METHOD(ShowItem, "itemName, gained")                      \
    METHOD(ShowCustomItem, "itemName, customText, burned")    \
    METHOD(ShowQuest, "questName, completed")                 \
    METHOD(ShowStory, "text")                                 \
    METHOD(ShowMerchant, "merchantName")                      \
    METHOD(ShowKillButton, "characterName")                   \
    METHOD(ShowSkillAnimation, "animName")                    \
    METHOD(ShowBlackout, "")                                  \
    METHOD(HideBlackout, "")                                  \
    METHOD(ShowCaption, "text")                               \
    METHOD(HideCaption, "")                                   \
    METHOD(ShowDarkScreen, "")                                \
    METHOD(HideDarkScreen, "")                                \
    METHOD(ShowCredits, "")                                   \
    METHOD(ChangeLocation, "locationName")                    \
    METHOD(MoodCheck, "")                                     \
    METHOD(PlayMusic, "trackName, loop")                      \
    METHOD(CrossFadeMusic, "trackName, loop")                 \
    METHOD(FadeOutMusic, "")                                  \
    METHOD(SetMusicOverride, "trackName")                     \
    METHOD(ClearMusicOverride, "")                            \
    METHOD(LockLocationMusic, "")                             \
    METHOD(UnlockLocationMusic, "")                           \
    METHOD(LockLoopingMusic, "")                              \
    METHOD(UnlockLoopingMusic, "")                            \
    METHOD(PlaySoundEffect, "fileName")                       \
    PROPERTY(TimeTrigger, float, ReadOnly, Plain)             \
    PROPERTY(VisitedLocationsTrigger, int, ReadOnly, Plain)   \
    HOOK(Play, void())

// The commands without a payload and the dialogue event each one queues.
#define GALDMERE_DIALOGUE_SIGNALS(X)                           \
    X(Pause, CPauseDialogueEvent)                              \
    X(Resume, CResumeDialogueEvent)                            \
    X(Wait, CDialogueWaitEvent)                                \
    X(SuppressDialoguePrompts, CSuppressPromptsEvent)          \
    X(RestoreDialoguePrompts, CRestorePromptsEvent)            \
    X(ShowBlackout, CShowDialogueBlackoutEvent)                \
    X(HideBlackout, CHideDialogueBlackoutEvent)                \
    X(HideCaption, CHideDialogueCaptionEvent)                  \
    X(ShowDarkScreen, CShowDialogueDarkScreenEvent)            \
    X(HideDarkScreen, CHideDialogueDarkScreenEvent)            \
    X(ShowCredits, CDialoguePlayCreditsEvent)                  \
    X(FadeOutMusic, CDialogueFadeOutMusicEvent)                \
    X(ClearMusicOverride, CDialogueClearMusicOverrideEvent)    \
    X(LockLocationMusic, CDialogueLockLocationMusicEvent)      \
    X(UnlockLocationMusic, CDialogueUnlockLocationMusicEvent)  \
    X(LockLoopingMusic, CDialogueLockLoopingMusicEvent)        \
    X(UnlockLoopingMusic, CDialogueUnlockLoopingMusicEvent)

// A scripted scene. Its script's Play is a flat list of commands; each command queues one event on
// the dialogue queue and returns, so Play runs to its end at once and the dialogue screen then
// plays the queue at the player's pace. A dialogue keeps no state between plays.
class CDialogue : public CLuaObject
{
    GALDMERE_LUA_BINDING(CDialogue, CLuaObject, "Dialogue", GALDMERE_DIALOGUE_BINDING)

public:
    CDialogue() = default;
    ~CDialogue() = default;

    // The first call wins; the items are looked up by the item commands.
    static void InitItemsManager(CItemsManager* itemsManager);
    // Forgets the manager when it is the one kept, so that the next game's is taken.
    static void ReleaseItemsManager(CItemsManager* itemsManager);

#define GALDMERE_DECLARE_DIALOGUE_SIGNAL(Name, Event) void Name();
    GALDMERE_DIALOGUE_SIGNALS(GALDMERE_DECLARE_DIALOGUE_SIGNAL)
#undef GALDMERE_DECLARE_DIALOGUE_SIGNAL

    void ShowCharacterLeft(std::string character);
    void ShowCharacterRight(std::string character);
    void ShowCharacterLeftZoomed(std::string character);
    void ShowCharacterRightZoomed(std::string character);
    void HideCharacter(std::string character);
    void PushText(std::string character, std::string text);
    void PushUnblockingText(std::string character, std::string text);
    void ShowCharacterDeath(std::string characterName);
    // The bubble and caption texts are localised now, in the language current at this moment.
    void ShowBubble(std::string textKey);
    void ShowBubbleAtCharacter(std::string textKey, std::string characterName);
    // Both item commands queue nothing for a name that no item has.
    void ShowItem(std::string itemName, bool gained);
    void ShowCustomItem(std::string itemName, std::string customText, bool burned);
    void ShowQuest(std::string questName, bool completed);
    void ShowStory(std::string text);
    void ShowMerchant(std::string merchantName);
    void ShowKillButton(std::string characterName);
    void ShowSkillAnimation(std::string animName);
    void ShowCaption(std::string text);
    void ChangeLocation(std::string locationName);
    // Queues nothing: no screen reacts to a mood check, but scripts may still call it.
    void MoodCheck() {}
    void PlayMusic(std::string trackName, bool loop);
    void CrossFadeMusic(std::string trackName, bool loop);
    void SetMusicOverride(std::string trackName);
    void PlaySoundEffect(std::string fileName);

private:
    static CItemsManager* _itemsManager;
};
