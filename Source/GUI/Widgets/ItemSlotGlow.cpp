/*
 * Creates the glow without a layout file; InitFileName supplies it later.
 */
#include "GUI/Widgets/ItemSlotGlow.h"

CItemSlotGlow::CItemSlotGlow()
    : CWidget(std::string(), false)
{
}
