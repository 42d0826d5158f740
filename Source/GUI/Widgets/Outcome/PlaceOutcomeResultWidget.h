#pragma once

#include "GUI/Widgets/Outcome/OutcomeResultWidget.h"

#include <string>

class CPlaceSlot;

// Tells of a place found.
class CPlaceOutcomeResultWidget : public COutcomeResultWidget
{
public:
    CPlaceOutcomeResultWidget();

    void RegisterChildren() override;

    // Added virtual operation; the footer comes localised.
    virtual void Show(const std::string& nodeName, const std::string& footer);
    using CWidget::Show;

    CPlaceSlot* GetPlaceSlot() const { return _placeSlot; }

    static const char* const LAYOUT_FILE;

protected:
    CPlaceSlot* _placeSlot;
};
