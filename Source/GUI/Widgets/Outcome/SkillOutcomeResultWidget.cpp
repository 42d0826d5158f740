/*
 * Announces a learned skill: Show fills the slot, header and footer, with the footer chosen by
 * skill kind and number, and OnShow tells the listeners and plays the jingle.
 */
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/SkillSlot.h"
#include "Game/Player/Player.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/MiscTools.h"

#include <string>

const char* const CSkillOutcomeResultWidget::LAYOUT_FILE = "Widgets/SkillOutcomePopupNode.csb";

namespace {

const char* const LEARNED_JINGLE = "JingleSkillLearned.ogg";
const char* const NAME_WITH_COPIES = "OUTCOME_SKILL_COPIES";
const char* const NAME_WITH_PART = "OUTCOME_SKILL_NAME";

std::string Localized(const std::string& key)
{
    return CLocalizationSystem::GetInstance()->Get(key.c_str());
}

} // namespace

CSkillOutcomeResultWidget::CSkillOutcomeResultWidget()
    : COutcomeResultWidget(LAYOUT_FILE)
    , _skillSlot(nullptr)
{
}

CSkillOutcomeResultWidget::~CSkillOutcomeResultWidget() = default;

void CSkillOutcomeResultWidget::RegisterChildren()
{
    COutcomeResultWidget::RegisterChildren();
    _skillSlot = RegisterChild<CSkillSlot>("SkillSlot");
}

void CSkillOutcomeResultWidget::Show(const std::string& icon, const std::string& nameKey, int countOrLevel, bool combat)
{
    CWidget::Show();
    SSkillInfo info;
    info.empty = false;
    info.name = nameKey;
    info.icon = icon;
    _skillSlot->Set(info);
    SetHeader(Localized("OUTCOME_SKILL"));
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    // Three combat copies pass "3" and then the name, while passive level 2 passes the name and
    // then "II"; the localised texts depend on that order.
    if (combat)
    {
        // Several copies say how many join the deck ("Doom, 3 copies for your deck"); a bare "3X" told
        // a player little. A single one is just the name.
        if (countOrLevel <= 1)
            SetFooter(Localized(nameKey));
        else
            SetFooter(texts->Get(NAME_WITH_COPIES, std::to_string(countOrLevel), Localized(nameKey)));
    }
    else if (countOrLevel >= 1)
    {
        // The test above keeps zero and negative levels out of the unsigned cast, which would turn
        // -1 into a huge number; for them the footer is not set.
        SetFooter(texts->Get(NAME_WITH_PART, Localized(nameKey), ToRoman(static_cast<unsigned int>(countOrLevel))));
    }
}

void CSkillOutcomeResultWidget::OnShow()
{
    COutcomeResultWidget::OnShow();
    // Listeners get the widget itself as the sender and run before the jingle starts.
    _skillShownEvent.Trigger(this);
    CAudioSystem::GetInstance(false);
    CAudioSystem::PlayEffect(LEARNED_JINGLE);
}
