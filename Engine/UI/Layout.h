#pragma once

#include "UI/Widget.h"

namespace cocos2d {

class Sprite;

namespace ui {

// A panel: a widget that holds others. With clipping on, its children are
// cut to its content rectangle, for drawing and for touches alike.
class Layout : public Widget
{
public:
    CREATE_FUNC(Layout)
    bool init() override;

    virtual void setClippingEnabled(bool enabled) { Redraw::set(_clippingEnabled, enabled); }
    virtual bool isClippingEnabled() const { return _clippingEnabled; }

    using Node::visit;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

    Layout();
    ~Layout() override;

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    bool _clippingEnabled;
    // A plain quad over the content rectangle, drawn into the clip mask; made on the first clipped draw.
    Sprite* _clippingStencil;
};

} // namespace ui
} // namespace cocos2d
