#include "GUI/Widgets/FilterHighlightWidget.h"

#include "Scene/Node.h"

const char* const CFilterHighlightWidget::LAYOUT_FILE = "Widgets/FilterHighlightWidget.csb";

CFilterHighlightWidget::CFilterHighlightWidget()
    : CWidget(LAYOUT_FILE, false)
{
}

// Neither end calls the base: the highlight's look is driven here, not by the state machine.
void CFilterHighlightWidget::OnShowAnimEnd()
{
    PlayAnim("Idle", true);
}

void CFilterHighlightWidget::OnHideAnimEnd()
{
    _rootNode->setVisible(false);
}

void CFilterHighlightWidget::Enable()
{
    _rootNode->setVisible(true);
    StopAnim();
    PlayAnim("Show", false);
}

void CFilterHighlightWidget::Disable()
{
    StopAnim();
    PlayAnim("Hide", false);
}

void CFilterHighlightWidget::Reset()
{
    _rootNode->setVisible(false);
}
