/*
 * Plays a dialogue by taking events from the dialogue queue and turning them into changes on
 * screen, in the music or in the player's state. Show empties the stage and plays the dialogue,
 * OnShow unlocks the queue, and Update runs event passes while the widget is visible, hiding it
 * once the queue is empty and unlocked. Blocking lines, pauses and popups lock the queue, and the
 * dialogue moves on only when a click, the kill button or the popup's end releases it. Portraits,
 * names and lines live in arrays indexed by slot or by prompt, which Clear empties between
 * dialogues.
 */
#include "GUI/Widgets/DialogueWidget.h"

#include <algorithm>
#include <cstdio>

#include "Audio/AudioSystem.h"
#include "Base/Director.h"
#include "Events/EventList.h"
#include "Events/EventSystem.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CreditsWidget.h"
#include "GUI/Widgets/DarkScreenWidget.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/DialogueKillWidget.h"
#include "GUI/Widgets/EmptyPanelWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/Outcome/ItemAction.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/SkillAnimSlot.h"
#include "GUI/Widgets/SpeechPromptWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Character.h"
#include "Game/CharactersManager.h"
#include "Game/Dialogue.h"
#include "Game/Merchants/MerchantsManager.h"
#include "Game/Plot/Plot.h"
#include "Game/Player/Player.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Label.h"
#include "Scene/Node.h"
#include "UI/Text.h"
#include "Utils/Utils.h"

const char* const CDialogueWidget::LAYOUT_FILE = "Widgets/DialogWidget.csb";

namespace {

// The line width of the bubbles that do not stand in the lines' place.
constexpr float kBubbleLineWidth = 900.0f;
// A story bubble in the lines' place is as wide as their balloon allows, and stands no higher
// than its top edge (the balloon is 220 high in its layout), under the characters' names.
constexpr float kLinePlaceWidth = 1400.0f;
constexpr float kLinePlaceHalfHeight = 110.0f;
const char* const kKillButtonKey = "LABEL_KILL_BUTTON";
const char* const kStoryFirstArgument = "\n\n";

// The slot nodes, in ECharacterSlot order.
const char* const kSlotNodes[CHARACTER_SLOT_COUNT] = {
    "Character0Slot", "Character1Slot", "Character0ZoomedSlot", "Character1ZoomedSlot"};
// The order matches kSlotNodes, so one index serves a slot, its name text and its name key.
const char* const kNameNodes[CHARACTER_SLOT_COUNT] = {
    "LeftCharacterName", "RightCharacterName", "LeftZoomedCharacterName", "RightZoomedCharacterName"};
// The prompts are used in turn by PushText, so several lines can be on screen at once, the older
// ones fading.
const char* const kPromptNodes[CDialogueWidget::PROMPT_COUNT] = {
    "SpeechPrompt0", "SpeechPrompt1", "SpeechPrompt2", "SpeechPrompt3"};

// The base type is enough here, since only the lock, unlock and pause calls are needed.
CEventSystemBase* DialogueQueue()
{
    return CEventSystem<CDialogueEventSystem>::GetInstance();
}

std::string Localize(const std::string& key)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}

bool IsRightSide(ECharacterSlot slot)
{
    return slot == CHARACTER_SLOT_RIGHT || slot == CHARACTER_SLOT_RIGHT_ZOOMED;
}

// The audio calls work on the one audio system, created on first use.
CAudioSystem* Audio()
{
    return CAudioSystem::GetInstance(false);
}

// The scene's screen shown or hidden on behalf of a dialogue; nothing when the scene lacks it.
template <class TWidget>
void ShowScreen(TWidget* widget)
{
    if (widget != nullptr)
        widget->Show();
}

template <class TWidget>
void HideScreen(TWidget* widget)
{
    if (widget != nullptr)
        widget->Hide();
}

// The item popup of both item events: the dialogue waits until the popup has gone. Without a
// popup nothing would ever release that hold, so none is taken.
void ShowItemPopup(CMainScene* scene, EItemType type, const std::string& node, const std::string& footer,
                   bool burn, EItemAction action, const std::string& headerKey)
{
    CItemOutcomeResultWidget* popup = scene != nullptr ? scene->GetItemOutcomeResultWidget() : nullptr;
    if (popup == nullptr)
        return;
    DialogueQueue()->Lock();
    popup->Show(type, node, footer, burn, true, action, headerKey);
}

} // namespace

CDialogueWidget::CDialogueWidget()
    : CWidget(LAYOUT_FILE, true)
    , _paused(false)
    , _linesUnderBubble(false)
    , _player(nullptr)
    , _plot(nullptr)
    , _mainScene(nullptr)
    , _markerWidget(nullptr)
    , _speechPrompts{}
    , _currentPrompt(0)
    , _characterSlots{}
    , _charactersManager(nullptr)
    , _merchantsManager(nullptr)
    , _nameTexts{}
    , _skillAnimSlot(nullptr)
    , _killWidget(nullptr)
{
    // Clicks arrive through the "Panel" node that Init registers.
    _touchedEvent += new CWidgetDefaultCallback<CDialogueWidget, &CDialogueWidget::OnTouch>(this);
}

// The children are registered ones: the base deletes them.
CDialogueWidget::~CDialogueWidget() = default;

void CDialogueWidget::RegisterChildren()
{
    // Each child is stored at its enum value, so an ECharacterSlot can be used directly as an
    // index once its range is checked.
    for (int i = 0; i < CHARACTER_SLOT_COUNT; ++i)
        _characterSlots[i] = RegisterChild<CCharacterSlot>(kSlotNodes[i]);
    for (int i = 0; i < PROMPT_COUNT; ++i)
        _speechPrompts[i] = RegisterChild<CSpeechPromptWidget>(kPromptNodes[i]);
    _killWidget = RegisterChild<CDialogueKillWidget>("KillWidget");
    // The button's event leads to OnKillButton, which releases the hold taken by the
    // CDialogueKillButtonEvent handler.
    _killWidget->_killEvent += new CWidgetCallback<CDialogueWidget, &CDialogueWidget::OnKillButton>(this);
    _markerWidget = RegisterChild<CEmptyPanelWidget>("MarkerWidget");
}

void CDialogueWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    // A name missing from the layout, or of another type, gives null. The loop after this one
    // fills the zoomed places: index 3, the zoomed right, falls back on the text of the right
    // side. Two places then share one text, while their keys in _nameKeys stay apart.
    for (int i = 0; i < CHARACTER_SLOT_COUNT; ++i)
        _nameTexts[i] = dynamic_cast<cocos2d::ui::Text*>(GetChildByName(kNameNodes[i]));
    // A layout without the zoomed places' names shows them in their side's name.
    for (int i = CHARACTER_SLOT_LEFT_ZOOMED; i < CHARACTER_SLOT_COUNT; ++i)
        if (_nameTexts[i] == nullptr)
            _nameTexts[i] = _nameTexts[IsRightSide(static_cast<ECharacterSlot>(i)) ? CHARACTER_SLOT_RIGHT
                                                                                    : CHARACTER_SLOT_LEFT];
    // The scene has to be set before Init for the slot to be found here; while it is null,
    // ShowSkillAnim plays nothing.
    _skillAnimSlot = _mainScene != nullptr ? _mainScene->GetSkillAnimSlot() : nullptr;
    RegisterOnTouchEvent("Panel");
}

void CDialogueWidget::SetPlayer(CPlayer* player)
{
    // Null is allowed: item, quest and location events then leave the player's state alone.
    _player = player;
}

void CDialogueWidget::SetPlot(CPlot* plot)
{
    // Null is allowed: a click on a paused dialogue then has no effect.
    _plot = plot;
}

// ---- Showing and hiding ------------------------------------------------------------------------

void CDialogueWidget::Show(CDialogue* dialogue)
{
    // The stage is emptied before Play, so nothing of an earlier dialogue is left when this one
    // starts. A null dialogue still opens the widget, which then works on whatever the queue
    // holds.
    Clear();
    if (dialogue != nullptr)
        dialogue->Play();
    CWidget::Show();
}

void CDialogueWidget::Hide()
{
    CWidget::Hide();
}

void CDialogueWidget::OnShow()
{
    CWidget::OnShow();
    // Update's passes end at a locked queue, so this release is what lets the first events
    // through.
    DialogueQueue()->Unlock();
}

void CDialogueWidget::OnHide()
{
    CWidget::OnHide();
    // Emptying the stage here resets the prompt index and the bubble flag too, so a later show
    // does not inherit them.
    Clear();
    if (_mainScene == nullptr)
        return;
    // The player's slot and stats are brought back in case they were hidden during the dialogue.
    // The visibility checks keep Show from running again on a widget that is already up.
    CWidget* playerSlot = _mainScene->GetPlayerSlot();
    if (playerSlot != nullptr && !playerSlot->IsVisible())
        playerSlot->Show();
    CWidget* playerStats = _mainScene->GetPlayerStatsWidget();
    if (playerStats != nullptr && !playerStats->IsVisible())
        playerStats->Show();
}

// ---- The pump ----------------------------------------------------------------------------------

void CDialogueWidget::Update(float)
{
    // A hidden widget takes nothing from the queue.
    if (!IsVisible())
        return;
    CWidget* bubble = _mainScene != nullptr ? _mainScene->GetTextBubbleWidget() : nullptr;
    // The lines come back once the bubble that replaced them is fully hidden, not while it is
    // still going away. This runs before the pause check, so a paused or locked queue does not
    // keep the lines hidden. Dropping the flag makes the restore happen once per bubble.
    if (_linesUnderBubble && (bubble == nullptr || bubble->GetState() == STATE_HIDDEN))
    {
        _linesUnderBubble = false;
        RestorePrompts();
    }
    // Checked here, not left to the pass: a paused pass still reports an empty queue, and a
    // paused dialogue must not end.
    if (DialogueQueue()->IsPaused())
        return;
    // The pass ends at an empty or a locked queue; only an empty, unlocked one ends the dialogue.
    if (RunEventPass(*this, true))
        Hide();
}

// ---- Clicks and holds --------------------------------------------------------------------------

void CDialogueWidget::Wait()
{
    // The lock ends the running pass after the current event; OnTouch releases it with a click on
    // a line that is fully shown.
    DialogueQueue()->Lock();
}

void CDialogueWidget::OnTouch()
{
    // A paused dialogue waits for the story, which decides what a click means.
    if (_paused)
    {
        // The click goes to the plot alone; the queue's lock is not touched here.
        if (_plot != nullptr)
            _plot->OnDialogueClick();
        return;
    }
    CWidget* bubble = _mainScene != nullptr ? _mainScene->GetTextBubbleWidget() : nullptr;
    // A scene without a bubble widget counts as having it hidden, otherwise no click could move
    // the dialogue on.
    const bool bubbleHidden = bubble == nullptr || bubble->GetState() == STATE_HIDDEN;
    CSpeechPromptWidget* prompt = _speechPrompts[_currentPrompt];
    // A line still appearing, or a bubble on top, must be read first.
    if (bubbleHidden && prompt != nullptr && prompt->GetState() == STATE_SHOWN)
        DialogueQueue()->Unlock();
}

void CDialogueWidget::OnKillButton(CWidget*)
{
    if (_killWidget != nullptr)
        _killWidget->Hide();
    // Both halves of the kill button's hold are undone: the pause flag, without which clicks would
    // go on to the plot, and the queue's lock, without which Update would deliver no more events.
    ResumeDialogue();
    DialogueQueue()->Unlock();
}

void CDialogueWidget::SetPromptsDrawn(bool drawn)
{
    // Only the drawing changes: the prompts keep their states and come back as they were.
    for (CSpeechPromptWidget* prompt : _speechPrompts)
    {
        // The root node is switched instead of the widget's state, so OnTouch still sees an
        // undrawn prompt as shown.
        if (prompt != nullptr && prompt->IsOnScreen())
            prompt->GetRootNode()->setVisible(drawn);
    }
}

void CDialogueWidget::SuppressPrompts()
{
    SetPromptsDrawn(false);
}

void CDialogueWidget::RestorePrompts()
{
    SetPromptsDrawn(true);
}

void CDialogueWidget::Clear()
{
    // PushText steps the index before it writes, so the first line after a Clear goes to prompt 1,
    // not 0.
    _currentPrompt = 0;
    _linesUnderBubble = false;
    ClearCharacterNames();
    for (CCharacterSlot* slot : _characterSlots)
    {
        if (slot != nullptr)
            slot->Clear();
    }
    // An ordinary Hide only moves a prompt on by one fade stage, as PushText relies on; the forced
    // one takes the line away at once.
    for (CSpeechPromptWidget* prompt : _speechPrompts)
    {
        if (prompt != nullptr)
            prompt->ForceHide();
    }
}

// ---- Characters and lines ----------------------------------------------------------------------

CCharacter* CDialogueWidget::FindCharacter(const std::string& name) const
{
    if (_charactersManager == nullptr)
        return nullptr;
    // Names are compared exactly and the first match wins. The caller gets a pointer to the listed
    // object itself, not a copy, and must not delete it.
    for (CCharacter& character : _charactersManager->GetObjects())
    {
        if (character.GetName() == name)
            return &character;
    }
    return nullptr;
}

std::string CDialogueWidget::GetCharacterNode(CCharacter* character)
{
    // The character's current node wins, and the loaded one serves when that is empty. The pointer
    // is read without a check, so the caller has to pass a character that exists.
    std::string node = character->GetNode();
    return node.empty() ? character->GetLoadedNode() : node;
}

std::string CDialogueWidget::GetDisplayNameKey(CCharacter* character)
{
    // The same fallback as for the node. The result is a localisation key and not the text to
    // draw; SetCharacterName does the localising.
    std::string key = character->GetCharacterName();
    return key.empty() ? character->GetLoadedCharacterName() : key;
}

void CDialogueWidget::ShowCharacter(const std::string& name, ECharacterSlot slot)
{
    CCharacter* character = FindCharacter(name);
    CCharacterSlot* target = GetCharacterSlot(slot);
    // A name the content does not know has no figure to show.
    if (character == nullptr || target == nullptr)
    {
        std::printf("Dialogue: no character \"%s\" to show\n", name.c_str());
        return;
    }
    // The slot is given the script name, by which later events find it again, while the text under
    // it is given the display-name key.
    target->Set(name, GetCharacterNode(character), false);
    SetCharacterName(GetDisplayNameKey(character), slot);
}

void CDialogueWidget::HideCharacter(const std::string& name)
{
    // A character who stands in no slot needs no hiding, so an unmatched name is simply passed
    // over.
    CCharacterSlot* slot = GetCharacterSlot(name);
    if (slot == nullptr)
        return;
    slot->Clear();
    // GetSlotType turns the slot back into its index, so the name removed is the one at the same
    // place. An empty key hides the text.
    SetCharacterName(std::string(), GetSlotType(slot));
}

void CDialogueWidget::PushText(const std::string& speaker, const std::string& textKey, bool blocking)
{
    // The prompts form a ring: after index 3 comes (3 + 1) % 4 = 0, so a new line takes over the
    // prompt that has been fading the longest.
    _currentPrompt = (_currentPrompt + 1) % PROMPT_COUNT;
    CCharacter* character = FindCharacter(speaker);
    // An unknown speaker still gets the line; a script name is also its display-name key.
    const std::string speakerKey = character != nullptr ? GetDisplayNameKey(character) : speaker;
    // A speaker who stands in no slot gives a null slot, which GetSlotType counts as the left
    // side, so the line is shown on the left.
    const ECharacterSlot side = GetSlotType(GetCharacterSlot(speaker));

    CSpeechPromptWidget* prompt = _speechPrompts[_currentPrompt];
    if (prompt != nullptr)
    {
        prompt->SetText(speakerKey, textKey);
        if (IsRightSide(side))
            prompt->ShowRight();
        else
            prompt->ShowLeft();
        // A side has two places: the tail points at the one the speaker stands in, beside the
        // speaker's name standing under it rather than over its letters.
        CCharacterSlot* place = GetCharacterSlot(speaker);
        cocos2d::Node* root = place != nullptr ? place->GetRootNode() : nullptr;
        cocos2d::ui::Text* name = GetNameText(side);
        // The name matters to the tail only when it is drawn and belongs to this speaker;
        // otherwise the half width stays 0.
        const bool named = name != nullptr && name->isVisible() && GetNameKey(side) == speakerKey;
        float nameHalfWidth = 0.0f;
        if (named && name->getLabel() != nullptr)
            for (const cocos2d::LaidLine& line : name->getLabel()->getLines())
                nameHalfWidth = std::max(nameHalfWidth, line.width * name->getScaleX() / 2.0f);
        // The slot and the prompt need not share a parent, so the speaker's place is handed over
        // in world coordinates.
        if (root != nullptr && root->getParent() != nullptr)
            prompt->PointTailsAt(root->getParent()->convertToWorldSpace(root->getPosition()).x, nameHalfWidth);
    }
    // The keys are recorded at the prompt's index, even when the prompt itself is missing from the
    // layout.
    _lineSpeakerKeys[_currentPrompt] = speakerKey;
    _lineTextKeys[_currentPrompt] = textKey;

    // Each older line recedes by one fade stage.
    for (int i = 0; i < PROMPT_COUNT; ++i)
    {
        if (i != _currentPrompt && _speechPrompts[i] != nullptr)
            _speechPrompts[i]->Hide();
    }
    // A line that does not block leaves the queue unlocked, so the same pass goes straight on to
    // the next event.
    if (blocking)
        Wait();
}

void CDialogueWidget::ShowSkillAnim(const std::string& name)
{
    // An event without a name, or a scene without the slot, plays nothing.
    if (name.empty() || _skillAnimSlot == nullptr)
        return;
    _skillAnimSlot->SetAnim(name, std::string());
    _skillAnimSlot->ShowAnim();
}

CCharacterSlot* CDialogueWidget::GetCharacterSlot(const std::string& name)
{
    // The slots are searched in enum order, so a character set in both the left and the zoomed
    // left place is found in the left one.
    for (CCharacterSlot* slot : _characterSlots)
    {
        if (slot != nullptr && slot->GetCharacter() == name)
            return slot;
    }
    return nullptr;
}

CCharacterSlot* CDialogueWidget::GetCharacterSlot(ECharacterSlot slot)
{
    // The value can come straight from an event, so it is checked before it is used as an index.
    if (slot < 0 || slot >= CHARACTER_SLOT_COUNT)
        return nullptr;
    return _characterSlots[slot];
}

ECharacterSlot CDialogueWidget::GetSlotType(CCharacterSlot* slot)
{
    // The left slot and no slot at all both count as the left side.
    for (int i = CHARACTER_SLOT_RIGHT; i < CHARACTER_SLOT_COUNT; ++i)
    {
        // The null test matters because an array entry may be null itself; without it a missing
        // slot could match that entry and count as the right side.
        if (slot != nullptr && slot == _characterSlots[i])
            return static_cast<ECharacterSlot>(i);
    }
    return CHARACTER_SLOT_LEFT;
}

void CDialogueWidget::SetCharacterName(const std::string& key, ECharacterSlot slot)
{
    if (slot < 0 || slot >= CHARACTER_SLOT_COUNT)
        return;
    cocos2d::ui::Text* text = _nameTexts[slot];
    // The key is stored before the text is checked, so the place's key is up to date even when the
    // layout has no text for it.
    _nameKeys[slot] = key;
    if (text == nullptr)
        return;
    text->setString(key.empty() ? std::string() : Localize(key));
    // A place with nobody on it (the speaker left, or the line has none) shows no name at all, not
    // an empty label standing under an empty place.
    text->setVisible(!key.empty());
    // The name stands under the figure it names, wherever its place was moved to.
    CCharacterSlot* named = key.empty() ? nullptr : GetCharacterSlot(slot);
    cocos2d::Node* place = named != nullptr ? named->GetRootNode() : nullptr;
    if (place != nullptr && place->getParent() != nullptr && text->getParent() != nullptr)
    {
        // The slot and the text can hang under different parents, so the slot's position goes to
        // world space and from there into the text's parent. Only x is taken over; the height
        // stays as the layout has it.
        const cocos2d::Vec2 foot = place->getParent()->convertToWorldSpace(place->getPosition());
        text->setPositionX(text->getParent()->convertToNodeSpace(foot).x);
    }
}

void CDialogueWidget::ClearCharacterNames()
{
    // An empty key both blanks and hides the text, so this leaves no name drawn at any place.
    for (int i = 0; i < CHARACTER_SLOT_COUNT; ++i)
        SetCharacterName(std::string(), static_cast<ECharacterSlot>(i));
}

void CDialogueWidget::ShowBubble(const std::string& text, const cocos2d::Vec2& position, bool closeOnTouch,
                                 float lineWidth)
{
    CTextBubbleWidget* bubble = _mainScene != nullptr ? _mainScene->GetTextBubbleWidget() : nullptr;
    if (bubble == nullptr)
        return;
    // The line before the bubble would read on beside it (what the scripts hid themselves stays hidden).
    for (CSpeechPromptWidget* prompt : _speechPrompts)
    {
        // Only a line drawn right now sets the flag. When a script has already suppressed the
        // lines, the flag is not set here, so the bubble's end does not bring them back. A second
        // bubble finds the lines undrawn but keeps the flag set by the first, and they return
        // after the last bubble.
        if (prompt != nullptr && prompt->IsOnScreen() && prompt->GetRootNode()->isVisible())
            _linesUnderBubble = true;
    }
    SuppressPrompts();
    // Both arrows are switched off, so the centre merely fills their position arguments.
    const cocos2d::Vec2 centre = GetDefaultScreenPosition();
    bubble->Show(text, position, closeOnTouch, ARROW_NONE, centre, ARROW_NONE, centre, lineWidth);
}

// ---- Handlers ----------------------------------------------------------------------------------

template <>
bool CDialogueWidget::ProcessEvent<CShowCharacterEvent>(const CShowCharacterEvent* event)
{
    // The handlers in this section return true even when there was nothing to do, as with an
    // unknown character or a scene that lacks the screen.
    ShowCharacter(event->Character, event->Slot);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CHideCharacterEvent>(const CHideCharacterEvent* event)
{
    HideCharacter(event->Character);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CPushTextEvent>(const CPushTextEvent* event)
{
    PushText(event->Character, event->Text, event->Blocking);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueWaitEvent>(const CDialogueWaitEvent*)
{
    // The same hold as a blocking line's, but without a new line: the click that ends it is judged
    // by the line last pushed, so one has to be on screen.
    Wait();
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CSuppressPromptsEvent>(const CSuppressPromptsEvent*)
{
    // This does not set _linesUnderBubble, so suppressing alone gives Update no reason to redraw
    // the lines; CRestorePromptsEvent does that.
    SuppressPrompts();
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CRestorePromptsEvent>(const CRestorePromptsEvent*)
{
    RestorePrompts();
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CPauseDialogueEvent>(const CPauseDialogueEvent*)
{
    // The lock and the flag work together: the lock stops the pass, and the flag makes OnTouch
    // send clicks to the plot instead of releasing the lock.
    DialogueQueue()->Lock();
    PauseDialogue();
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CResumeDialogueEvent>(const CResumeDialogueEvent*)
{
    // The flag only: whoever paused the queue's pump releases its lock.
    ResumeDialogue();
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueBubbleEvent>(const CDialogueBubbleEvent* event)
{
    // A story bubble at the screen's middle would stand over the portraits and their names: it
    // takes the place of the lines instead, which are hidden while it stands.
    cocos2d::Node* line = _speechPrompts[0] != nullptr ? _speechPrompts[0]->GetRootNode() : nullptr;
    // Only a bubble meant for the default middle is moved. One that its script placed elsewhere
    // keeps its position, as does any bubble when the first prompt, which marks the lines' place,
    // is missing.
    if (!event->Position.equals(GetDefaultScreenPosition()) || line == nullptr || line->getParent() == nullptr)
    {
        ShowBubble(event->Text, event->Position, event->Modal, kBubbleLineWidth);
        return true;
    }
    cocos2d::Vec2 position = line->getParent()->convertToWorldSpace(line->getPosition());
    // The size is measured at the same line width the bubble is shown with, since the wrapping
    // decides the height.
    const float height = GetDynamicBubbleSize(event->Text, kLinePlaceWidth).height;
    // The position is the bubble's centre, lowered only when its top would pass the balloon's top
    // edge. With the line at y 300 that edge is at 410: a bubble 180 high stays at min(300, 410 -
    // 90) = 300, while one 300 high goes down to 410 - 150 = 260.
    position.y = std::min(position.y, position.y + kLinePlaceHalfHeight - 0.5f * height);
    ShowBubble(event->Text, position, event->Modal, kLinePlaceWidth);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueBubbleAtCharacterEvent>(const CDialogueBubbleAtCharacterEvent* event)
{
    // The bubble stands at the right edge, level with the character's slot.
    const float width = GetDynamicBubbleSize(event->Text, kBubbleLineWidth).width;
    // This x is the bubble's centre, half its width in from the right edge: a visible width of
    // 1920 and a bubble 600 wide give 1620.
    const float x = cocos2d::Director::getInstance()->getVisibleSize().width - 0.5f * width;
    CCharacterSlot* slot = GetCharacterSlot(event->Character);
    // A character who stands in no slot gets the bubble at the height of the default screen
    // position.
    const float y = slot != nullptr && slot->GetRootNode() != nullptr ? slot->GetRootNode()->getPosition().y
                                                                       : GetDefaultScreenPosition().y;
    ShowBubble(event->Text, cocos2d::Vec2(x, y), event->Modal, kBubbleLineWidth);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueMerchantEvent>(const CDialogueMerchantEvent* event)
{
    CMerchant* merchant = _merchantsManager != nullptr ? _merchantsManager->Get(event->MerchantName) : nullptr;
    CMerchantWidget* screen = _mainScene != nullptr ? _mainScene->GetMerchantWidget() : nullptr;
    // Both are checked before the right panel is locked, so the panel is not left locked for a
    // merchant screen that never opens.
    if (merchant == nullptr || screen == nullptr)
        return true;
    _mainScene->LockRightPanel();
    screen->Show(merchant);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueItemEvent>(const CDialogueItemEvent* event)
{
    // The popup gets the localised name, while AddItem and RemoveItem below take the name as the
    // event carries it.
    ShowItemPopup(_mainScene, event->ItemType, event->ItemNode, Localize(event->ItemName), event->Burn, event->Action,
                  std::string());
    // The popup does not depend on the player; only the change to what the player carries does.
    if (_player == nullptr)
        return true;
    // An action that is neither a gain nor a loss shows the popup and changes nothing on the
    // player.
    if (event->Action == ITEM_ACTION_GAIN)
        _player->AddItem(event->ItemName);
    else if (event->Action == ITEM_ACTION_LOSS)
        _player->RemoveItem(event->ItemName);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueCustomItemEvent>(const CDialogueCustomItemEvent* event)
{
    // This event is for show alone: the player's items are not touched, and the title is passed on
    // without being localised here.
    ShowItemPopup(_mainScene, event->ItemType, event->ItemNode, event->ItemTitle, event->Burn, ITEM_ACTION_CUSTOM,
                  event->HeaderText);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueQuestEvent>(const CDialogueQuestEvent* event)
{
    if (_player == nullptr)
        return true;
    // One event class serves both ends of a quest, and its flag chooses between them.
    if (event->Completed)
        _player->CompleteQuest(event->QuestName);
    else
        _player->ReceiveQuest(event->QuestName);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CShowDialogueBlackoutEvent>(const CShowDialogueBlackoutEvent*)
{
    ShowScreen(_mainScene != nullptr ? _mainScene->GetBlackoutWidget() : nullptr);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CHideDialogueBlackoutEvent>(const CHideDialogueBlackoutEvent*)
{
    HideScreen(_mainScene != nullptr ? _mainScene->GetBlackoutWidget() : nullptr);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CShowDialogueCaptionEvent>(const CShowDialogueCaptionEvent* event)
{
    CCaptionWidget* caption = _mainScene != nullptr ? _mainScene->GetCaptionWidget() : nullptr;
    // The caption's Show takes the text, so it cannot go through ShowScreen, which calls Show
    // without arguments.
    if (caption != nullptr)
        caption->Show(event->Text);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CHideDialogueCaptionEvent>(const CHideDialogueCaptionEvent*)
{
    HideScreen(_mainScene != nullptr ? _mainScene->GetCaptionWidget() : nullptr);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CShowDialogueDarkScreenEvent>(const CShowDialogueDarkScreenEvent*)
{
    ShowScreen(_mainScene != nullptr ? _mainScene->GetDarkScreenWidget() : nullptr);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CHideDialogueDarkScreenEvent>(const CHideDialogueDarkScreenEvent*)
{
    HideScreen(_mainScene != nullptr ? _mainScene->GetDarkScreenWidget() : nullptr);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueLocationEvent>(const CDialogueLocationEvent* event)
{
    if (_player != nullptr)
        _player->SetCurrentLocation(event->LocationName);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueSkillAnimEvent>(const CDialogueSkillAnimEvent* event)
{
    ShowSkillAnim(event->AnimName);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueStoryEvent>(const CDialogueStoryEvent* event)
{
    CStoryWidget* story = _mainScene != nullptr ? _mainScene->GetStoryWidget() : nullptr;
    // The two line breaks are passed as the argument of the localised text, so the text itself
    // decides where a paragraph break stands.
    if (story != nullptr)
        story->Show(CLocalizationSystem::GetInstance()->Get(event->Text.c_str(), kStoryFirstArgument));
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueKillButtonEvent>(const CDialogueKillButtonEvent* event)
{
    // The flag keeps a click on the panel from releasing the lock, so the dialogue waits for the
    // kill button; OnKillButton undoes both.
    PauseDialogue();
    DialogueQueue()->Lock();
    if (_killWidget != nullptr)
    {
        _killWidget->SetText(kKillButtonKey, Localize(event->Character));
        _killWidget->Show();
    }
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueCharacterDeathEvent>(const CDialogueCharacterDeathEvent* event)
{
    CDeathPopupWidget* popup = _mainScene != nullptr ? _mainScene->GetDeathPopupWidget() : nullptr;
    // No lock is taken here, because the popup locks the dialogue queue in its own OnShow and
    // releases it in OnHide.
    if (popup != nullptr)
        popup->Show(event->Character);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueMoodCheckEvent>(const CDialogueMoodCheckEvent*)
{
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialoguePlayMusicEvent>(const CDialoguePlayMusicEvent* event)
{
    // Called for its effect only: the static calls need the audio system to exist.
    Audio();
    CAudioSystem::PlayMusic(event->TrackName, event->Loop);
    // A looping track also lifts the lock on looping music, after the track has been requested; a
    // track played once leaves that lock as it is.
    if (event->Loop)
        CAudioSystem::UnlockLoopingMusic();
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueCrossFadeMusicEvent>(const CDialogueCrossFadeMusicEvent* event)
{
    Audio();
    CAudioSystem::CrossFadeMusic(event->TrackName, event->Loop);
    // The same rule as in the handler for CDialoguePlayMusicEvent: only a looping track lifts the
    // lock.
    if (event->Loop)
        CAudioSystem::UnlockLoopingMusic();
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueFadeOutMusicEvent>(const CDialogueFadeOutMusicEvent*)
{
    Audio();
    CAudioSystem::FadeMusicOut(false);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialogueSetMusicOverrideEvent>(const CDialogueSetMusicOverrideEvent* event)
{
    Audio();
    CAudioSystem::SetMusicOverride(event->TrackName);
    return true;
}

// The music events without a payload: one audio call each.
#define GALDMERE_DIALOGUE_AUDIO_HANDLER(EventClass, Call)                                 \
    template <>                                                                           \
    bool CDialogueWidget::ProcessEvent<EventClass>(const EventClass*)                     \
    {                                                                                     \
        Audio();                                                                          \
        CAudioSystem::Call();                                                             \
        return true;                                                                      \
    }

// Each of these expands to a complete ProcessEvent specialisation, so they too have to stand above
// DispatchEvent. The macro leaves the event's parameter unnamed, so an event whose fields matter
// needs a written-out handler.
GALDMERE_DIALOGUE_AUDIO_HANDLER(CDialogueClearMusicOverrideEvent, ClearMusicOverride)
GALDMERE_DIALOGUE_AUDIO_HANDLER(CDialogueLockLocationMusicEvent, LockLocationMusic)
GALDMERE_DIALOGUE_AUDIO_HANDLER(CDialogueUnlockLocationMusicEvent, UnlockLocationMusic)
GALDMERE_DIALOGUE_AUDIO_HANDLER(CDialogueLockLoopingMusicEvent, LockLoopingMusic)
GALDMERE_DIALOGUE_AUDIO_HANDLER(CDialogueUnlockLoopingMusicEvent, UnlockLoopingMusic)

#undef GALDMERE_DIALOGUE_AUDIO_HANDLER

template <>
bool CDialogueWidget::ProcessEvent<CDialoguePlaySoundEvent>(const CDialoguePlaySoundEvent* event)
{
    Audio();
    CAudioSystem::PlayEffect(event->FileName);
    return true;
}

template <>
bool CDialogueWidget::ProcessEvent<CDialoguePlayCreditsEvent>(const CDialoguePlayCreditsEvent*)
{
    ShowScreen(_mainScene != nullptr ? _mainScene->GetCreditsWidget() : nullptr);
    return true;
}

// After every handler: the dispatch names them all.
bool CDialogueWidget::DispatchEvent(const CDialogueEvent* event)
{
    // The call instantiates ProcessEvent for the classes in DialogueEventList, and C++ requires an
    // explicit specialisation to be declared before its first use. A handler for a new event
    // therefore belongs above this function.
    return DispatchToHandler(*this, event, DialogueEventList{}, false);
}
