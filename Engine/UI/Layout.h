#pragma once

#include "Base/Color3B.h"
#include "UI/Widget.h"

namespace cocos2d {

class Sprite;

namespace ui {

// A panel: a widget that holds others. With clipping on, its children are
// cut to its content rectangle, for drawing and for touches alike. A solid
// background colour fills the content rectangle under the children, at its own
// opacity times the panel's displayed opacity and tinted by its displayed colour.
class Layout : public Widget
{
public:
    enum class BackGroundColorType
    {
        NONE,
        SOLID
    };

    CREATE_FUNC(Layout)
    bool init() override;

    virtual void setClippingEnabled(bool enabled) { Redraw::set(_clippingEnabled, enabled); }
    virtual bool isClippingEnabled() const { return _clippingEnabled; }

    void setBackGroundColorType(BackGroundColorType type) { Redraw::set(_colorType, type); }
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(const Color3B& color) { Redraw::set(_backGroundColor, color); }
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    void setBackGroundColorOpacity(GLubyte opacity) { Redraw::set(_backGroundColorOpacity, opacity); }
    GLubyte getBackGroundColorOpacity() const { return _backGroundColorOpacity; }

    using Node::visit;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    Layout();
    ~Layout() override;

protected:
    Widget* createCloneInstance() override;
    void copySpecialProperties(Widget* model) override;

    bool _clippingEnabled;
    BackGroundColorType _colorType;
    Color3B _backGroundColor;
    GLubyte _backGroundColorOpacity;
    // A plain quad over the content rectangle, drawn into the clip mask; made on the first clipped draw.
    Sprite* _clippingStencil;
};

} // namespace ui
} // namespace cocos2d
