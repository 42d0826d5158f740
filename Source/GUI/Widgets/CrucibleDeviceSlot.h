#pragma once

#include "GUI/Widgets/DraggableItemSlot.h"
#include "GUI/Widgets/GlowColor.h"

class CItemSlotGlow;

// One of the four slots of the crucible. A filled slot glows blue without sulfur and orange with
// it; the colour is kept so that an item put in later glows in the current one.
class CCrucibleDeviceSlot : public CDraggableItemSlot
{
public:
    CCrucibleDeviceSlot();

    void Init(cocos2d::Node* node) override;
    void RegisterChildren() override;
    void ShowGlow() override;
    void HideGlow() override;

    void SetColor(EGlowColor color) { _glowColor = color; }
    EGlowColor GetColor() const { return _glowColor; }
    // Swaps a visible glow of the other colour for the current one.
    void RefreshGlow();

    CItemSlotGlow* GetOrangeGlow() const { return _orangeGlow; }
    CItemSlotGlow* GetBlueGlow() const { return _blueGlow; }

    static const char* const ORANGE_GLOW_FILE;
    static const char* const BLUE_GLOW_FILE;

private:
    EGlowColor _glowColor;
    CItemSlotGlow* _orangeGlow;
    CItemSlotGlow* _blueGlow;
};
