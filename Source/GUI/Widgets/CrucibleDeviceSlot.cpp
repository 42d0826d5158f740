#include "GUI/Widgets/CrucibleDeviceSlot.h"

#include "GUI/Widgets/ItemSlotGlow.h"

const char* const CCrucibleDeviceSlot::ORANGE_GLOW_FILE = "Widgets/CrucibleWidget/SlotGlowOrange.csb";
const char* const CCrucibleDeviceSlot::BLUE_GLOW_FILE = "Widgets/CrucibleWidget/SlotGlowBlue.csb";

CCrucibleDeviceSlot::CCrucibleDeviceSlot()
    : _glowColor(GLOW_COLOR_BLUE)
    , _orangeGlow(nullptr)
    , _blueGlow(nullptr)
{
}

void CCrucibleDeviceSlot::RegisterChildren()
{
    // Only the two coloured glows: no tooltip and no plain glow.
    CWidget::RegisterChildren();
    _orangeGlow = RegisterChild<CItemSlotGlow>("GlowOrange");
    _orangeGlow->InitFileName(ORANGE_GLOW_FILE);
    _blueGlow = RegisterChild<CItemSlotGlow>("GlowBlue");
    _blueGlow->InitFileName(BLUE_GLOW_FILE);
}

void CCrucibleDeviceSlot::Init(cocos2d::Node* node)
{
    // The glows are bound during the base Init, before its closing HideGlow needs them. They
    // restart with ForceHide and ForceShow, which never tell a parent that a counted animation was
    // cut short, so the slot must not wait for them.
    CDraggableItemSlot::Init(node);
    for (CItemSlotGlow* glow : {_orangeGlow, _blueGlow})
    {
        glow->SetParent(nullptr);
    }
}

void CCrucibleDeviceSlot::ShowGlow()
{
    CItemSlotGlow* glow = nullptr;
    if (_glowColor == GLOW_COLOR_BLUE)
    {
        glow = _blueGlow;
    }
    else if (_glowColor == GLOW_COLOR_ORANGE)
    {
        glow = _orangeGlow;
    }
    if (glow == nullptr)
    {
        return;
    }
    // From the start every time, even when it is still coming in.
    glow->ForceHide();
    glow->Show();
}

void CCrucibleDeviceSlot::HideGlow()
{
    // A glow still coming in is finished first, so that its hide animation can run.
    for (CItemSlotGlow* glow : {_orangeGlow, _blueGlow})
    {
        if (glow->IsVisible())
        {
            glow->ForceShow();
        }
    }
    _orangeGlow->Hide();
    _blueGlow->Hide();
}

void CCrucibleDeviceSlot::RefreshGlow()
{
    if (_blueGlow->IsVisible() && _glowColor == GLOW_COLOR_ORANGE)
    {
        HideGlow();
        ShowGlow();
    }
    if (_orangeGlow->IsVisible() && _glowColor == GLOW_COLOR_BLUE)
    {
        HideGlow();
        ShowGlow();
    }
}
