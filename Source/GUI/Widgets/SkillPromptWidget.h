#pragma once

#include "GUI/Widgets/Widget.h"

#include <cstdint>
#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CStatsWidget;

// The preview of the selected combat skill: its name, description, chance to fizzle and the
// damage it would do to the enemy's three stats. A click on it closes it.
class CSkillPromptWidget : public CWidget
{
public:
    CSkillPromptWidget();
    ~CSkillPromptWidget() override;

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;

    void Set(const std::string& nameKey, const std::string& descriptionKey, int32_t fortitudeDamage,
             int32_t defenseDamage, int32_t willpowerDamage, int32_t fizzleChance);
    void RefreshText();

    CStatsWidget* GetDamageEstimation() const { return _damageEstimation; }
    cocos2d::ui::Text* GetNameLabel() const { return _nameLabel; }
    cocos2d::ui::Text* GetDescriptionLabel() const { return _descriptionLabel; }
    cocos2d::ui::Text* GetFizzleLabel() const { return _fizzleLabel; }

    static const char* const LAYOUT_FILE;

private:
    // The three damage captions from their keys.
    void RefreshCaptions();

    std::string _nameKey;
    std::string _descriptionKey;
    int32_t _fortitudeDamage;
    int32_t _defenseDamage;
    int32_t _willpowerDamage;
    int32_t _fizzleChance;
    CStatsWidget* _damageEstimation;
    cocos2d::ui::Text* _nameLabel;
    cocos2d::ui::Text* _descriptionLabel;
    cocos2d::ui::Text* _fizzleLabel;
    cocos2d::ui::Text* _fortitudeCaption;
    cocos2d::ui::Text* _defenseCaption;
    cocos2d::ui::Text* _willpowerCaption;
};
