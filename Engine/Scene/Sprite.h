#pragma once

#include "Base/Rect.h"
#include "Renderer/BlendFunc.h"
#include "Scene/Node.h"

#include <string>

namespace cocos2d {

class Texture2D;

// A node that shows a texture, or a part of it, over its content size.
// The texture rectangle is in pixels from the texture's top left; setting
// it also sets the content size. Drawn with the node's program state (the
// default position-texture-colour program unless set), tinted by the
// displayed colour and opacity, with straight-alpha blending by default.
class Sprite : public Node
{
public:
    static Sprite* create();
    // A file resolved through the texture cache; null when it cannot be read.
    static Sprite* create(const std::string& filename);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);

    // Shows the whole new texture; a file that cannot be read leaves the
    // sprite as it was.
    virtual void setTexture(const std::string& filename);
    virtual void setTexture(Texture2D* texture);
    virtual Texture2D* getTexture() const { return _texture; }
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _rect; }

    void setBlendFunc(const BlendFunc& blendFunc) { Redraw::set(_blendFunc, blendFunc); }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setFlippedX(bool flippedX) { Redraw::set(_flippedX, flippedX); }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flippedY) { Redraw::set(_flippedY, flippedY); }
    bool isFlippedY() const { return _flippedY; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    Sprite();
    ~Sprite() override;

protected:
    Texture2D* _texture;
    Rect _rect;
    BlendFunc _blendFunc;
    bool _flippedX;
    bool _flippedY;
};

} // namespace cocos2d
