#pragma once

#include "Events/InterfaceEnumerations.h"
#include "GUI/Widgets/Widget.h"

#include <cstdint>
#include <string>

namespace cocos2d {
class Node;
namespace ui {
class Text;
}
} // namespace cocos2d

class CCharacterSlot;

// A character speaks during a fight, over the player's (left) or the enemy's (right) side. When
// the speaker is not the figure on that side it takes that slot until the bubble closes. Modal:
// the fight waits until the player clicks it away.
class CEncounterSpeechWidget : public CWidget
{
public:
    CEncounterSpeechWidget();
    ~CEncounterSpeechWidget() override;

    void Init(cocos2d::Node* node) override;
    void Hide() override;

    // Added virtual operation.
    virtual void Show(const std::string& character, const std::string& characterNode, const std::string& textKey,
                      ECharacterSlot side);
    using CWidget::Show;

    void InitSlots(CCharacterSlot* leftSlot, CCharacterSlot* rightSlot);
    void RefreshText();

    int32_t GetSide() const { return _side; }
    bool IsReplaced() const { return _replaced; }
    const std::string& GetTextKey() const { return _textKey; }

    static const char* const LAYOUT_FILE;
    static constexpr int32_t SIDE_LEFT = 0;
    static constexpr int32_t SIDE_RIGHT = 1;
    static constexpr int32_t SIDE_NONE = 4;

private:
    std::string _leftCharacter;
    std::string _rightCharacter;
    std::string _leftNode;
    std::string _rightNode;
    int32_t _side;
    bool _replaced;
    std::string _textKey;
    CCharacterSlot* _leftSlot;
    CCharacterSlot* _rightSlot;
    cocos2d::Node* _panel;
    cocos2d::Node* _leftBubble;
    cocos2d::Node* _rightBubble;
    cocos2d::ui::Text* _textLabel;
};
