/*
 * Starts non-modal with an empty layout name, which InitFileName later replaces.
 */
#include "GUI/Widgets/SimpleAnimatedWidget.h"

CSimpleAnimatedWidget::CSimpleAnimatedWidget()
    : CWidget(std::string(), false)
{
}
