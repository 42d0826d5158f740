#pragma once

#include "GUI/Widgets/Widget.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace cocos2d {
class Node;
namespace ui {
class ImageView;
class Text;
}
} // namespace cocos2d

class CEffect;
class CItem;
class CItemSlot;

// Writes a number for display: a "+" before a positive value ("+3", "0", "-3").
void ComposeNumberText(std::ostringstream& stream, int value);

// An item or effect of the fight has just triggered: its icon, a title and, for items, the stat
// changes it made. It closes by itself once shown, and the fight waits from its show until the
// end of its hide.
class CTriggerPopupWidget : public CWidget
{
public:
    CTriggerPopupWidget();
    ~CTriggerPopupWidget() override;

    void Init(cocos2d::Node* node) override;
    // Does nothing: the popup opens only through ShowItem and ShowEffect.
    void Show() override;
    void RegisterChildren() override;
    void OnShowAnimEnd() override;
    void OnHideAnimEnd() override;

    void ShowItem(CItem* item, const std::string& titleKey, int fortitude, int defense, int willpower);
    void ShowEffect(CEffect* effect, const std::string& titleKey);
    void SetSingleStat(int type, int fortitude, int defense, int willpower);
    void ShowItemIcon(CItem* item);
    void ShowEffectIcon(CEffect* effect);
    void ShowNoStats();
    void ShowSingleStat(int value);
    void ShowAllStats(int fortitude, int defense, int willpower);

    int32_t GetSingleStatKind() const { return _singleStatKind; }
    int32_t GetSingleStatValue() const { return _singleStatValue; }
    cocos2d::ui::Text* GetCenterLabel() const { return _centerLabel; }
    cocos2d::ui::Text* GetTopLabel() const { return _topLabel; }
    cocos2d::ui::Text* GetSingleStatLabel() const { return _singleStatLabel; }
    cocos2d::ui::Text* GetFortitudeLabel() const { return _fortitudeLabel; }
    cocos2d::ui::Text* GetDefenseLabel() const { return _defenseLabel; }
    cocos2d::ui::Text* GetWillpowerLabel() const { return _willpowerLabel; }
    cocos2d::Node* GetDamageNumbers() const { return _damageNumbers; }
    cocos2d::Node* GetMultipleStats() const { return _multipleStats; }
    cocos2d::ui::ImageView* GetSkillIcon() const { return _skillIcon; }
    CItemSlot* GetItemSlot() const { return _itemSlot; }

    static const char* const LAYOUT_FILE;
    // Single-stat kinds.
    static constexpr int32_t STAT_NONE = 0;
    static constexpr int32_t STAT_FORTITUDE = 1;
    static constexpr int32_t STAT_DEFENSE = 2;
    static constexpr int32_t STAT_WILLPOWER = 3;
    static constexpr int32_t NO_VALUE = -999;
    // The SetSingleStat type that picks the first changed stat.
    static constexpr int SINGLE_STAT_ITEM = 2;

private:
    int32_t _singleStatKind;
    int32_t _singleStatValue;
    cocos2d::Node* _textBubble;
    cocos2d::Node* _damageNumbers;
    cocos2d::Node* _multipleStats;
    cocos2d::ui::Text* _centerLabel;
    cocos2d::ui::Text* _topLabel;
    cocos2d::ui::Text* _singleStatLabel;
    cocos2d::ui::Text* _fortitudeLabel;
    cocos2d::ui::Text* _defenseLabel;
    cocos2d::ui::Text* _willpowerLabel;
    cocos2d::ui::ImageView* _skillIcon;
    CItemSlot* _itemSlot;
};
