/*
 * Wraps four CStatsWidget methods in free functions and hands their addresses to CActor in one
 * SStatsWidgetLink, so actor code reaches a widget through plain function pointers.
 */
#include "GUI/Widgets/StatsWidgetLink.h"

#include "Game/Actor.h"
#include "GUI/Widgets/StatsWidget.h"

namespace {

void RefreshFormidable(CStatsWidget* widget)
{
    widget->RefreshFormidable();
}

void SetValue(CStatsWidget* widget, int value, const std::string& stat)
{
    widget->SetValue(value, stat);
}

void AddProtection(CStatsWidget* widget, int stat)
{
    // The link carries the stat as a plain int, and the cast checks no range, so it must already
    // be an EStat value.
    widget->AddProtection(static_cast<CStatsWidget::EStat>(stat));
}

void RemoveProtection(CStatsWidget* widget, int stat)
{
    widget->RemoveProtection(static_cast<CStatsWidget::EStat>(stat));
}

} // namespace

void InstallStatsWidgetLink()
{
    CActor::SStatsWidgetLink link;
    link.RefreshFormidable = &RefreshFormidable;
    link.SetValue = &SetValue;
    link.AddProtection = &AddProtection;
    link.RemoveProtection = &RemoveProtection;
    CActor::InitStatsWidgetLink(link);
}
