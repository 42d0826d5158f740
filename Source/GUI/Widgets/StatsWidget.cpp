/*
 * Gathers three stat widgets and two formidable panels into the display of one actor.
 * RegisterChildren creates all five and must run before values, protection, orientation or an
 * owner are set, since most of these paths use the children unchecked. Values arrive by stat name
 * and protection by EStat; both end at GetStat, which picks the child. The formidable state is not
 * stored here but asked of the owner at each Show and refresh.
 */
#include "GUI/Widgets/StatsWidget.h"

#include "Game/Actor.h"
#include "GUI/Widgets/FormidableWidget.h"
#include "GUI/Widgets/StatWidget.h"
#include "Scene/Node.h"

namespace {

// The children a stats display binds, in creation order.
struct SPanelChild
{
    const char* node;
    const char* layout;
};
const SPanelChild kPanels[] = {
    {"BackPanel", "Widgets/FormidableWidget/FormidableBackPanel.csb"},
    {"FrontPanel", "Widgets/FormidableWidget/FormidableFrontPanel.csb"},
};
// In EStat order; each node is named after the stat it shows.
const SPanelChild kStats[] = {
    {"Fortitude", "Widgets/FortitudeStatNode.csb"},
    {"Defense", "Widgets/DefenseStatNode.csb"},
    {"Willpower", "Widgets/WillpowerStatNode.csb"},
};

} // namespace

CStatsWidget::CStatsWidget()
    : CWidget("Widgets/StatsWidget.csb", false)
    , _owner(nullptr)
    , _orientation(WIDGET_ORIENTATION_NONE)
    , _backPanel(nullptr)
    , _frontPanel(nullptr)
    , _fortitude(nullptr)
    , _defense(nullptr)
    , _willpower(nullptr)
{
}

void CStatsWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    InitGlow();
    // The glow stands behind the display.
    if (_glowNode != nullptr)
        _glowNode->setLocalZOrder(-1);
}

void CStatsWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    // Same order as kPanels, back before front, because the index pairs each member with its node
    // and layout.
    CFormidableWidget** panels[] = {&_backPanel, &_frontPanel};
    for (int i = 0; i < 2; ++i)
    {
        *panels[i] = RegisterChild<CFormidableWidget>(kPanels[i].node);
        (*panels[i])->InitFileName(kPanels[i].layout);
    }
    // Same order as kStats: index 1 creates the "Defense" child and stores it in _defense. A
    // swapped entry would send one stat's values to another's widget.
    CStatWidget** stats[] = {&_fortitude, &_defense, &_willpower};
    for (int i = 0; i < 3; ++i)
    {
        *stats[i] = RegisterChild<CStatWidget>(kStats[i].node);
        (*stats[i])->InitFileName(kStats[i].layout);
    }
}

void CStatsWidget::Show()
{
    // The panels are set before the base show, and without the visibility test that ShowPanels
    // makes. With no owner they are left as they are.
    if (_owner != nullptr)
    {
        CFormidableWidget* panels[] = {_frontPanel, _backPanel};
        const bool formidable = _owner->IsFormidable();
        for (CFormidableWidget* panel : panels)
        {
            if (formidable)
                panel->Show();
            else
                panel->Hide();
        }
    }
    CWidget::Show();
}

void CStatsWidget::Hide()
{
    CWidget::Hide();
}

void CStatsWidget::SetOrientation(EWidgetOrientation orientation)
{
    // The initial orientation is NONE, so a first call with NONE ends here and touches no panel.
    if (orientation == _orientation)
        return;
    _orientation = orientation;
    if (orientation != WIDGET_ORIENTATION_NONE && orientation != WIDGET_ORIENTATION_LEFT &&
        orientation != WIDGET_ORIENTATION_RIGHT)
        return;
    // The enemy's display is the mirror image of the player's.
    const bool flipped = orientation == WIDGET_ORIENTATION_RIGHT;
    _backPanel->SetFlipped(flipped);
    _frontPanel->SetFlipped(flipped);
}

void CStatsWidget::SetOwner(CActor* owner)
{
    // A null owner is accepted: the refresh then does nothing, and the panels keep the look the
    // last owner gave them.
    _owner = owner;
    RefreshFormidable();
}

CStatWidget* CStatsWidget::GetStat(EStat stat) const
{
    switch (stat)
    {
    case STAT_FORTITUDE:
        return _fortitude;
    case STAT_DEFENSE:
        return _defense;
    case STAT_WILLPOWER:
        return _willpower;
    }
    // Reached only by a number outside the three stats; the protection methods take the null as
    // nothing to do.
    return nullptr;
}

void CStatsWidget::SetValue(int value, const std::string& stat)
{
    for (int i = 0; i < 3; ++i)
    {
        // The row index doubles as the EStat, so kStats must keep that order: "Willpower" matches
        // at 2, which is STAT_WILLPOWER. A value of -3 is passed on as 0.
        if (stat == kStats[i].node)
        {
            GetStat(static_cast<EStat>(i))->SetValue(value < 0 ? 0u : static_cast<unsigned int>(value));
            return;
        }
    }
}

void CStatsWidget::ShowPanels(bool show)
{
    CFormidableWidget* panels[] = {_frontPanel, _backPanel};
    for (CFormidableWidget* panel : panels)
    {
        // A refresh that changes nothing makes no call on the panels, so it can be repeated
        // freely.
        if (show && !panel->IsVisible())
            panel->Show();
        else if (!show && panel->IsVisible())
            panel->Hide();
    }
}

void CStatsWidget::RefreshFormidable()
{
    if (_owner != nullptr)
        ShowPanels(_owner->IsFormidable());
}

void CStatsWidget::AddProtection(EStat stat)
{
    if (CStatWidget* widget = GetStat(stat))
        widget->AddProtectionStack();
}

void CStatsWidget::RemoveProtection(EStat stat)
{
    if (CStatWidget* widget = GetStat(stat))
        widget->RemoveProtectionStack();
}

int CStatsWidget::GetProtectionCount(EStat stat)
{
    CStatWidget* widget = GetStat(stat);
    return widget != nullptr ? widget->GetProtectionCount() : 0;
}

void CStatsWidget::ClearAllProtection()
{
    CStatWidget* stats[] = {_fortitude, _defense, _willpower};
    // Each count drops to 0 in one step, whether it stood at 1 or 3, instead of one removal per
    // stack.
    for (CStatWidget* widget : stats)
        widget->ClearAllProtection();
}
