#pragma once

#include "Renderer/Image.h"
#include "Scene/Node.h"

#include <functional>
#include <string>

namespace cocos2d {

class Sprite;
class Texture2D;

// An off-screen picture: between begin() and end() everything visited is
// drawn into it instead of the window, the whole design area filling it.
// Without a GL context nothing is drawn and nothing can be saved.
class RenderTexture : public Node
{
public:
    static RenderTexture* create(int width, int height);

    bool initWithWidthAndHeight(int width, int height);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void clear(float r, float g, float b, float a);
    void end();

    // Shows the picture; drawn when the render texture itself is visited.
    Sprite* getSprite() const { return _sprite; }
    // The pixels drawn so far (rows from the top), or null without a GL
    // context; the caller releases the image.
    Image* newImage(bool flipImage = true);
    // Queues a read-back that writes fileName into the writable folder as
    // PNG (RGB unless isRGBA) when the renderer next runs; the callback is
    // called after the file was really written, and only then. Returns false
    // when no GL context can do it.
    bool saveToFile(const std::string& fileName, Image::Format format, bool isRGBA = true,
                    const std::function<void(RenderTexture*, const std::string&)>& callback = nullptr);

    using Node::visit;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

    RenderTexture();
    ~RenderTexture() override;

private:
    bool ensureFrameBuffer();
    void releaseFrameBuffer();
    void writeImage(const std::string& fullPath, bool isRGBA,
                    const std::function<void(RenderTexture*, const std::string&)>& callback,
                    const std::string& fileName);

    int _pixelsWide;
    int _pixelsHigh;
    unsigned int _frameBuffer;
    unsigned int _colorTexture;
    unsigned int _depthStencil;
    unsigned int _generation;
    Texture2D* _texture;
    Sprite* _sprite;
    bool _begun;
};

} // namespace cocos2d
