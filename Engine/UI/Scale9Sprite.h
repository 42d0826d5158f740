#pragma once

#include "Base/Rect.h"
#include "Renderer/BlendFunc.h"
#include "Scene/Node.h"

#include <string>

namespace cocos2d {

class Sprite;
class Texture2D;

namespace ui {

// A picture cut into nine parts by its cap insets (in pixels of the
// texture rectangle): the corners keep their size, the edges stretch along
// one axis and the centre along both, so that the picture fills any content
// size. With scale-9 off (or no insets) the whole picture is stretched. The
// inner sprite holds the texture and is not a child.
class Scale9Sprite : public Node
{
public:
    enum class State
    {
        NORMAL,
        GRAY
    };

    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
    static Scale9Sprite* createWithTexture(Texture2D* texture);

    bool init() override;
    virtual bool initWithFile(const std::string& file, const Rect& capInsets);
    virtual bool initWithTexture(Texture2D* texture, const Rect& capInsets);

    // Shows a new picture, keeping the content size when one was set.
    virtual void setTexture(const std::string& file);
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const;
    Sprite* getSprite() const { return _sprite; }
    Size getOriginalSize() const;

    void setCapInsets(const Rect& capInsets)
    {
        _capInsets = capInsets;
        Redraw::mark();
    }
    const Rect& getCapInsets() const { return _capInsets; }
    void setScale9Enabled(bool enabled) { Redraw::set(_scale9Enabled, enabled); }
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    // Grey shows the picture through the engine's grey-scale program.
    void setState(State state);
    State getState() const { return _state; }

    void setBlendFunc(const BlendFunc& blendFunc) { Redraw::set(_blendFunc, blendFunc); }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setFlippedX(bool flippedX) { Redraw::set(_flippedX, flippedX); }
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flippedY) { Redraw::set(_flippedY, flippedY); }
    bool isFlippedY() const { return _flippedY; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    Scale9Sprite();
    ~Scale9Sprite() override;

private:
    Sprite* _sprite;
    Rect _capInsets;
    BlendFunc _blendFunc;
    State _state;
    bool _scale9Enabled;
    bool _flippedX;
    bool _flippedY;
};

} // namespace ui
} // namespace cocos2d
