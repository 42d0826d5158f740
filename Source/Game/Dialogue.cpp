/*
 * Turns the commands of a dialogue into events for the dialogue event system; nothing is displayed
 * or played here. A command creates its event with new, fills the fields and hands it to Enqueue
 * without touching it again, so events are queued in the order of the calls. The items manager is
 * one static pointer shared by all dialogues, and the two item commands queue nothing while it is
 * unset or has no such item.
 */
#include "Game/Dialogue.h"

#include "Events/DialogueEvents.h"
#include "Events/EventSystem.h"
#include "Game/ItemsManager.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CDialogue, GALDMERE_DIALOGUE_BINDING)

CItemsManager* CDialogue::_itemsManager = nullptr;

namespace
{
// The single way to the event system: the other helpers and the commands all end here, and none of
// them deletes the event afterwards.
template <typename TEvent>
void QueueDialogueEvent(TEvent* event)
{
    CEventSystem<CDialogueEventSystem>::GetInstance()->Enqueue(event);
}

// The many commands whose event carries one value.
template <typename TEvent, typename TField>
void QueueDialogueEvent(TField TEvent::*field, const TField& value)
{
    // TEvent is deduced from the member pointer, so &CDialogueStoryEvent::Text creates a
    // CDialogueStoryEvent. The field must be declared in that event type itself, since naming an
    // inherited member would deduce the base class. The value must have exactly the field's type:
    // a string literal does not match a std::string field.
    TEvent* event = new TEvent;
    event->*field = value;
    QueueDialogueEvent(event);
}

std::string Localize(const std::string& key)
{
    // Looked up when the command runs, so the event carries the finished text rather than the key.
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}

void QueueShowCharacter(int slot, const std::string& character)
{
    CShowCharacterEvent* event = new CShowCharacterEvent;
    // The numbers must match ECharacterSlot: the callers pass 0 for left, 1 for right, 2 for left
    // zoomed and 3 for right zoomed.
    event->Slot = static_cast<ECharacterSlot>(slot);
    event->Character = character;
    QueueDialogueEvent(event);
}

// The text goes on as the caller gave it, without the lookup that bubbles and captions get.
void QueuePushText(const std::string& character, const std::string& text, bool blocking)
{
    CPushTextEvent* event = new CPushTextEvent;
    event->Character = character;
    event->Text = text;
    event->Blocking = blocking;
    QueueDialogueEvent(event);
}

template <typename TEvent>
void QueueMusic(const std::string& trackName, bool loop)
{
    TEvent* event = new TEvent;
    event->TrackName = trackName;
    event->Loop = loop;
    QueueDialogueEvent(event);
}
} // namespace

void CDialogue::InitItemsManager(CItemsManager* itemsManager)
{
    // The first manager stays until it is released; a later one is ignored, not swapped in.
    if (!_itemsManager)
        _itemsManager = itemsManager;
}

void CDialogue::ReleaseItemsManager(CItemsManager* itemsManager)
{
    // Releasing a manager other than the registered one leaves the shared pointer in place.
    if (_itemsManager == itemsManager)
        _itemsManager = nullptr;
}

// Defines one method per entry of GALDMERE_DIALOGUE_SIGNALS, each queueing a new event whose
// fields are not set here.
#define GALDMERE_DEFINE_DIALOGUE_SIGNAL(Name, Event) \
    void CDialogue::Name()                           \
    {                                                \
        QueueDialogueEvent(new Event);               \
    }
GALDMERE_DIALOGUE_SIGNALS(GALDMERE_DEFINE_DIALOGUE_SIGNAL)
#undef GALDMERE_DEFINE_DIALOGUE_SIGNAL

void CDialogue::ShowCharacterLeft(std::string character)
{
    QueueShowCharacter(0, character);
}

void CDialogue::ShowCharacterRight(std::string character)
{
    QueueShowCharacter(1, character);
}

void CDialogue::ShowCharacterLeftZoomed(std::string character)
{
    QueueShowCharacter(2, character);
}

void CDialogue::ShowCharacterRightZoomed(std::string character)
{
    QueueShowCharacter(3, character);
}

void CDialogue::HideCharacter(std::string character)
{
    QueueDialogueEvent(&CHideCharacterEvent::Character, character);
}

void CDialogue::PushText(std::string character, std::string text)
{
    QueuePushText(character, text, true);
}

void CDialogue::PushUnblockingText(std::string character, std::string text)
{
    QueuePushText(character, text, false);
}

void CDialogue::ShowCharacterDeath(std::string characterName)
{
    QueueDialogueEvent(&CDialogueCharacterDeathEvent::Character, characterName);
}

void CDialogue::ShowBubble(std::string textKey)
{
    CDialogueBubbleEvent* event = new CDialogueBubbleEvent;
    event->Position = GetDefaultScreenPosition();
    event->Text = Localize(textKey);
    event->Modal = true;
    QueueDialogueEvent(event);
}

void CDialogue::ShowBubbleAtCharacter(std::string textKey, std::string characterName)
{
    CDialogueBubbleAtCharacterEvent* event = new CDialogueBubbleAtCharacterEvent;
    event->Character = characterName;
    event->Text = Localize(textKey);
    event->Modal = true;
    QueueDialogueEvent(event);
}

void CDialogue::ShowItem(std::string itemName, bool gained)
{
    CItem* item = _itemsManager ? _itemsManager->Get(itemName) : nullptr;
    // Checked before the event is created, so an unknown name leaves no event behind.
    if (!item)
        return;
    CDialogueItemEvent* event = new CDialogueItemEvent;
    event->ItemType = item->GetType();
    // The item popup's header kinds: 1 the player gains the item, 2 the player loses it.
    event->Action = static_cast<EItemAction>(gained ? 1 : 2);
    event->ItemNode = item->GetGUINode();
    // This is the raw item name, whereas ShowCustomItem sends a localised title.
    event->ItemName = itemName;
    event->Burn = !gained;
    QueueDialogueEvent(event);
}

void CDialogue::ShowCustomItem(std::string itemName, std::string customText, bool burned)
{
    CItem* item = _itemsManager ? _itemsManager->Get(itemName) : nullptr;
    if (!item)
        return;
    CDialogueCustomItemEvent* event = new CDialogueCustomItemEvent;
    event->ItemType = item->GetType();
    // The header is passed on as given; only the title is looked up, with the item's name as the
    // key.
    event->HeaderText = customText;
    event->ItemNode = item->GetGUINode();
    event->ItemTitle = Localize(itemName);
    event->Burn = burned;
    QueueDialogueEvent(event);
}

void CDialogue::ShowQuest(std::string questName, bool completed)
{
    CDialogueQuestEvent* event = new CDialogueQuestEvent;
    event->QuestName = questName;
    event->Completed = completed;
    QueueDialogueEvent(event);
}

void CDialogue::ShowStory(std::string text)
{
    QueueDialogueEvent(&CDialogueStoryEvent::Text, text);
}

void CDialogue::ShowMerchant(std::string merchantName)
{
    QueueDialogueEvent(&CDialogueMerchantEvent::MerchantName, merchantName);
}

void CDialogue::ShowKillButton(std::string characterName)
{
    QueueDialogueEvent(&CDialogueKillButtonEvent::Character, characterName);
}

void CDialogue::ShowSkillAnimation(std::string animName)
{
    QueueDialogueEvent(&CDialogueSkillAnimEvent::AnimName, animName);
}

void CDialogue::ShowCaption(std::string text)
{
    // The parameter is a localisation key, while ShowStory passes its text through unchanged.
    QueueDialogueEvent(&CShowDialogueCaptionEvent::Text, Localize(text));
}

void CDialogue::ChangeLocation(std::string locationName)
{
    QueueDialogueEvent(&CDialogueLocationEvent::LocationName, locationName);
}

void CDialogue::PlayMusic(std::string trackName, bool loop)
{
    QueueMusic<CDialoguePlayMusicEvent>(trackName, loop);
}

void CDialogue::CrossFadeMusic(std::string trackName, bool loop)
{
    QueueMusic<CDialogueCrossFadeMusicEvent>(trackName, loop);
}

void CDialogue::SetMusicOverride(std::string trackName)
{
    QueueDialogueEvent(&CDialogueSetMusicOverrideEvent::TrackName, trackName);
}

void CDialogue::PlaySoundEffect(std::string fileName)
{
    QueueDialogueEvent(&CDialoguePlaySoundEvent::FileName, fileName);
}
