/*
 * Hands the overlay's layout file to the base widget's constructor.
 */
#include "GUI/Widgets/DarkScreenWidget.h"

const char* const CDarkScreenWidget::LAYOUT_FILE = "Widgets/GoddessDarkScreen.csb";

CDarkScreenWidget::CDarkScreenWidget()
    : CWidget(LAYOUT_FILE, false)
{
}
