/*
 * Fills the skill preview: Set stores the localization keys and the numbers, and RefreshText turns
 * them into label texts and damage figures. Init looks the labels up by name in the layout and
 * fills the three damage captions, which do not depend on the chosen skill. The keys are kept
 * rather than the finished texts, so RefreshText can be called again on its own to read the texts
 * anew.
 */
#include "GUI/Widgets/SkillPromptWidget.h"

#include "GUI/Widgets/StatWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"

#include <string>

const char* const CSkillPromptWidget::LAYOUT_FILE = "Widgets/SkillPrompt.csb";

namespace {

// Each caption label and its key.
struct SCaption
{
    // A pointer to member rather than to a label, so one static table serves every prompt.
    cocos2d::ui::Text* CSkillPromptWidget::*label;
    const char* key;
};

// Labels that Init did not find stay null; the check sits here so that callers can pass them on as
// they are.
void SetText(cocos2d::ui::Text* label, const std::string& text)
{
    if (label != nullptr)
        label->setString(text);
}

} // namespace

// Init fills only the captions, so the -1 values reach the screen only if RefreshText runs before
// Set.
CSkillPromptWidget::CSkillPromptWidget()
    : CWidget(LAYOUT_FILE, false)
    , _fortitudeDamage(-1)
    , _defenseDamage(-1)
    , _willpowerDamage(-1)
    , _fizzleChance(-1)
    , _damageEstimation(nullptr)
    , _nameLabel(nullptr)
    , _descriptionLabel(nullptr)
    , _fizzleLabel(nullptr)
    , _fortitudeCaption(nullptr)
    , _defenseCaption(nullptr)
    , _willpowerCaption(nullptr)
{
    // A click on the prompt closes it.
    _touchedEvent += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(this);
}

CSkillPromptWidget::~CSkillPromptWidget() = default;

void CSkillPromptWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    // The cast gives null both for a missing child and for one that is not a Text.
    auto text = [this](const char* name) { return dynamic_cast<cocos2d::ui::Text*>(GetChildByName(name)); };
    _nameLabel = text("SkillName");
    _descriptionLabel = text("SkillDescription");
    _fizzleLabel = text("SkillChanceToFizzle");
    _fortitudeCaption = text("FortDmg");
    _defenseCaption = text("DefDmg");
    _willpowerCaption = text("WPDmg");
    RefreshCaptions();
    // The prompt names the three columns itself; the figures' own captions would only repeat them.
    if (_damageEstimation != nullptr)
        for (CStatsWidget::EStat stat : {CStatsWidget::STAT_FORTITUDE, CStatsWidget::STAT_DEFENSE, CStatsWidget::STAT_WILLPOWER})
            if (CStatWidget* figure = _damageEstimation->GetStat(stat))
                if (cocos2d::Node* caption = figure->GetChildByName("Caption"))
                    caption->setVisible(false);
    RegisterOnTouchEvent("Panel");
}

void CSkillPromptWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _damageEstimation = RegisterChild<CStatsWidget>("DamageEstimation");
}

// Only replaces the contents; showing the prompt is left to the caller.
void CSkillPromptWidget::Set(const std::string& nameKey, const std::string& descriptionKey, int32_t fortitudeDamage,
                             int32_t defenseDamage, int32_t willpowerDamage, int32_t fizzleChance)
{
    _nameKey = nameKey;
    _descriptionKey = descriptionKey;
    _fortitudeDamage = fortitudeDamage;
    _defenseDamage = defenseDamage;
    _willpowerDamage = willpowerDamage;
    _fizzleChance = fizzleChance;
    RefreshText();
}

void CSkillPromptWidget::RefreshText()
{
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    RefreshCaptions();
    SetText(_nameLabel, texts->Get(_nameKey.c_str()));
    // A {0} in a description stands for a space.
    SetText(_descriptionLabel, texts->Get(_descriptionKey.c_str(), " "));
    // The chance goes in as text: 15 fills the placeholder with "15".
    SetText(_fizzleLabel, texts->Get("PROMPT_FIZZLECHANCE", std::to_string(_fizzleChance)));
    // The labels above are updated even without the widget for the figures.
    if (_damageEstimation == nullptr)
        return;
    _damageEstimation->SetValue(_fortitudeDamage, "Fortitude");
    _damageEstimation->SetValue(_defenseDamage, "Defense");
    _damageEstimation->SetValue(_willpowerDamage, "Willpower");
}

void CSkillPromptWidget::RefreshCaptions()
{
    static const SCaption captions[] = {
        {&CSkillPromptWidget::_fortitudeCaption, "PROMPT_FORT_DMG"},
        {&CSkillPromptWidget::_defenseCaption, "PROMPT_DEF_DMG"},
        {&CSkillPromptWidget::_willpowerCaption, "PROMPT_WP_DMG"},
    };
    // The member is read at the time of the call, so before Init this changes nothing.
    for (const SCaption& caption : captions)
        SetText(this->*caption.label, CLocalizationSystem::GetInstance()->Get(caption.key));
}
