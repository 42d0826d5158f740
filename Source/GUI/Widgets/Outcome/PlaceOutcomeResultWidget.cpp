/*
 * Shows a found place by putting its picture in the place slot and a fixed header and the caller's
 * footer on the base popup.
 */
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"

#include "GUI/Widgets/PlaceSlot.h"
#include "Localization/LocalizationSystem.h"

const char* const CPlaceOutcomeResultWidget::LAYOUT_FILE = "Widgets/PlaceOutcomePopupNode.csb";

CPlaceOutcomeResultWidget::CPlaceOutcomeResultWidget()
    : COutcomeResultWidget(LAYOUT_FILE)
    , _placeSlot(nullptr)
{
}

void CPlaceOutcomeResultWidget::RegisterChildren()
{
    COutcomeResultWidget::RegisterChildren();
    _placeSlot = RegisterChild<CPlaceSlot>("PlaceSlot");
}

void CPlaceOutcomeResultWidget::Show(const std::string& nodeName, const std::string& footer)
{
    CWidget::Show();
    // Needs the slot that RegisterChildren bound; there is no null test.
    _placeSlot->Set(nodeName);
    SetHeader(CLocalizationSystem::GetInstance()->Get("OUTCOME_PLACE"));
    SetFooter(footer);
}
