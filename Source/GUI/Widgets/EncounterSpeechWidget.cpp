/*
 * Puts a speech bubble on one side of the fight and, if the speaker is not the figure standing
 * there, lends the speaker that side's slot. Show notes the slot's figure, swaps the speaker in
 * and records the swap in _replaced; Hide uses those notes to put the figure back. InitSlots has
 * to come before Show for a swap to happen: without a slot only the bubble and its text appear.
 */
#include "GUI/Widgets/EncounterSpeechWidget.h"

#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Node.h"
#include "UI/Text.h"

const char* const CEncounterSpeechWidget::LAYOUT_FILE = "Widgets/EncounterSpeechBubble.csb";

namespace {

void SetNodeVisible(cocos2d::Node* node, bool visible)
{
    if (node != nullptr)
        node->setVisible(visible);
}

} // namespace

// The click callback names CWidget::Hide, but Hide is virtual, so a click runs this class's
// override and the borrowed slot is given back.
CEncounterSpeechWidget::CEncounterSpeechWidget()
    : CWidget(LAYOUT_FILE, true)
    , _side(SIDE_NONE)
    , _replaced(false)
    , _leftSlot(nullptr)
    , _rightSlot(nullptr)
    , _panel(nullptr)
    , _leftBubble(nullptr)
    , _rightBubble(nullptr)
    , _textLabel(nullptr)
{
    // A click on the bubble closes it.
    _touchedEvent += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(this);
}

CEncounterSpeechWidget::~CEncounterSpeechWidget() = default;

void CEncounterSpeechWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _panel = GetChildByName("Panel");
    _leftBubble = GetChildByName("BubbleLeft");
    _rightBubble = GetChildByName("BubbleRight");
    _textLabel = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
    RegisterOnTouchEvent("Panel");
}

void CEncounterSpeechWidget::InitSlots(CCharacterSlot* leftSlot, CCharacterSlot* rightSlot)
{
    _leftSlot = leftSlot;
    _rightSlot = rightSlot;
}

void CEncounterSpeechWidget::Show(const std::string& character, const std::string& characterNode,
                                  const std::string& textKey, ECharacterSlot side)
{
    SetNodeVisible(_panel, true);
    const int requested = static_cast<int>(side);
    // Each side: its slot, where its figure is remembered, and its bubble.
    struct SSide
    {
        CCharacterSlot* slot;
        std::string* character;
        std::string* node;
        cocos2d::Node* bubble;
    };
    const SSide sides[] = {{_leftSlot, &_leftCharacter, &_leftNode, _leftBubble},
                           {_rightSlot, &_rightCharacter, &_rightNode, _rightBubble}};
    if (requested == SIDE_LEFT || requested == SIDE_RIGHT)
    {
        // The side doubles as the index into the table: SIDE_LEFT is 0 and SIDE_RIGHT is 1. A
        // value such as SIDE_NONE (4) skips this block, and the text shows with no bubble and no
        // swap.
        const SSide& chosen = sides[requested];
        if (chosen.slot != nullptr)
        {
            *chosen.character = chosen.slot->GetCharacter();
            *chosen.node = chosen.slot->GetCharacterNode();
            if (character != *chosen.character)
            {
                chosen.slot->Set(character, characterNode, false);
                _replaced = true;
            }
        }
        _side = requested;
        SetNodeVisible(chosen.bubble, true);
    }
    _textKey = textKey;
    RefreshText();
    CWidget::Show();
}

void CEncounterSpeechWidget::Hide()
{
    // The figure goes back before _side is reset, because _side picks both the slot and the
    // remembered names.
    if (_replaced)
    {
        CCharacterSlot* slot = _side == SIDE_LEFT ? _leftSlot : _side == SIDE_RIGHT ? _rightSlot : nullptr;
        const std::string& character = _side == SIDE_LEFT ? _leftCharacter : _rightCharacter;
        const std::string& node = _side == SIDE_LEFT ? _leftNode : _rightNode;
        if (slot != nullptr)
            slot->Set(character, node, false);
        _replaced = false;
    }
    _side = SIDE_NONE;
    for (cocos2d::Node* node : {_panel, _leftBubble, _rightBubble})
        SetNodeVisible(node, false);
    CWidget::Hide();
}

void CEncounterSpeechWidget::RefreshText()
{
    if (_textLabel != nullptr)
        _textLabel->setString(CLocalizationSystem::GetInstance()->Get(_textKey.c_str()));
}
