/*
 * Draws into an off-screen frame buffer, shows the result through a sprite and reads it back as an
 * image. The GL objects are made on demand by ensureFrameBuffer, which begin, newImage and
 * saveToFile call first. A begin that succeeds pushes the buffer as the renderer's target and sets
 * _begun; end pops it. The sprite and the frame buffer share one Texture2D, so what is drawn
 * appears in the sprite without a copy. Saving is queued as a renderer command and ends in
 * writeImage.
 */
#include "Scene/RenderTexture.h"

#include "Base/Director.h"
#include "Platform/FileUtils.h"
#include "Renderer/GLContext.h"
#include "Renderer/GLHeaders.h"
#include "Renderer/Renderer.h"
#include "Renderer/Texture2D.h"
#include "Scene/Sprite.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace cocos2d {

RenderTexture::RenderTexture()
    : _pixelsWide(0), _pixelsHigh(0), _frameBuffer(0), _colorTexture(0), _depthStencil(0), _generation(0),
      _texture(nullptr), _sprite(nullptr), _begun(false)
{
}

RenderTexture::~RenderTexture()
{
    releaseFrameBuffer();
    CC_SAFE_RELEASE(_sprite);
    CC_SAFE_RELEASE(_texture);
}

RenderTexture* RenderTexture::create(int width, int height)
{
    RenderTexture* texture = new (std::nothrow) RenderTexture();
    if (texture != nullptr && texture->initWithWidthAndHeight(width, height))
    {
        texture->autorelease();
        return texture;
    }
    delete texture;
    return nullptr;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height)
{
    if (width <= 0 || height <= 0 || !Node::init())
    {
        return false;
    }
    _pixelsWide = width;
    _pixelsHigh = height;
    _texture = new Texture2D();
    // Name 0 gives the sprite a texture of the right size before GL objects exist.
    // ensureFrameBuffer later puts the real name into this same object, so the sprite need not be
    // touched.
    _texture->initWithGLName(0, width, height);
    _sprite = Sprite::createWithTexture(_texture);
    // The factory returns an autoreleased sprite, and this one is not added as a child, so the
    // node must hold its own reference. The destructor gives it back.
    _sprite->retain();
    // GL keeps the frame buffer's rows from the bottom.
    _sprite->setFlippedY(true);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

bool RenderTexture::ensureFrameBuffer()
{
    if (!GLContext::isCurrent())
    {
        return false;
    }
    // The names are valid only for the context generation they were made in. A different
    // generation means that everything must be built again.
    if (_frameBuffer != 0 && _generation == GLContext::generation())
    {
        return true;
    }
    // Names from another generation are dropped without being deleted, since the current context
    // may use the same numbers for other objects.
    _frameBuffer = _colorTexture = _depthStencil = 0;
    // Stored before anything is created, so that releaseFrameBuffer accepts the new names if the
    // completeness check fails.
    _generation = GLContext::generation();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenTextures(1, &_colorTexture);
    glBindTexture(GL_TEXTURE_2D, _colorTexture);
    // A null pointer reserves storage without uploading pixels.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _pixelsWide, _pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering at an edge from blending in the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    // One packed buffer serves both depth and stencil, which is why it is attached once to the
    // combined attachment point.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _pixelsWide, _pixelsHigh);
    glGenFramebuffers(1, &_frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colorTexture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The earlier binding is restored on success and on failure, so building the buffer in the
    // middle of a frame does not redirect later drawing.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete)
    {
        std::printf("RenderTexture: a %d x %d frame buffer cannot be made\n", _pixelsWide, _pixelsHigh);
        releaseFrameBuffer();
        return false;
    }
    _texture->initWithGLName(_colorTexture, _pixelsWide, _pixelsHigh);
    return true;
}

void RenderTexture::releaseFrameBuffer()
{
    // Deletes only in the generation that made the names; otherwise they are just forgotten.
    // Zeroing them makes a second call harmless and the next ensureFrameBuffer build again.
    if (GLContext::isCurrent() && _generation == GLContext::generation())
    {
        if (_frameBuffer != 0)
        {
            glDeleteFramebuffers(1, &_frameBuffer);
        }
        if (_depthStencil != 0)
        {
            glDeleteRenderbuffers(1, &_depthStencil);
        }
        if (_colorTexture != 0)
        {
            glDeleteTextures(1, &_colorTexture);
        }
    }
    _frameBuffer = _colorTexture = _depthStencil = 0;
}

void RenderTexture::begin()
{
    // A nested begin is ignored, so the first end closes the target. If no buffer can be had,
    // _begun stays false and the matching end pops nothing.
    if (_begun || !ensureFrameBuffer())
    {
        return;
    }
    Director* director = Director::getInstance();
    Size pixels(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh));
    Size design = director->getWinSize();
    // The buffer's own pixel size stands in when the design width is 0.
    director->getRenderer()->pushRenderTarget(_frameBuffer, pixels, design.width > 0.0f ? design : pixels);
    _begun = true;
    // What is drawn into it shows wherever its picture is shown.
    if (_texture != nullptr)
    {
        _texture->noteContentChanged();
    }
}

void RenderTexture::beginWithClear(float r, float g, float b, float a)
{
    begin();
    if (_begun)
    {
        Director::getInstance()->getRenderer()->clear(r, g, b, a);
    }
}

void RenderTexture::clear(float r, float g, float b, float a)
{
    if (_begun)
    {
        Director::getInstance()->getRenderer()->clear(r, g, b, a);
        return;
    }
    // Outside a begin/end pair the clear opens and closes one of its own. If begin fails, both the
    // clear and the end do nothing.
    beginWithClear(r, g, b, a);
    end();
}

void RenderTexture::end()
{
    if (!_begun)
    {
        return;
    }
    _begun = false;
    Director::getInstance()->getRenderer()->popRenderTarget();
}

Image* RenderTexture::newImage(bool flipImage)
{
    if (!ensureFrameBuffer())
    {
        return nullptr;
    }
    // Drawing still queued must reach the frame buffer before its pixels are read.
    Director::getInstance()->getRenderer()->flush();
    // Four bytes per RGBA pixel: a width of 256 gives rows of 1024 bytes. Widening to size_t first
    // keeps the products out of int range limits.
    size_t rowBytes = static_cast<size_t>(_pixelsWide) * 4;
    std::vector<unsigned char> pixels(rowBytes * _pixelsHigh);
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _frameBuffer);
    // Alignment 1 means rows without padding, as the rowBytes offsets below expect.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _pixelsWide, _pixelsHigh, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (flipImage)
    {
        // GL reads from the bottom row; images start at the top.
        std::vector<unsigned char> row(rowBytes);
        // Swaps rows from the outside inwards: with 5 rows, 0 and 4, then 1 and 3, while row 2
        // stays.
        for (int top = 0, bottom = _pixelsHigh - 1; top < bottom; ++top, --bottom)
        {
            std::memcpy(row.data(), &pixels[top * rowBytes], rowBytes);
            std::memcpy(&pixels[top * rowBytes], &pixels[bottom * rowBytes], rowBytes);
            std::memcpy(&pixels[bottom * rowBytes], row.data(), rowBytes);
        }
    }
    Image* image = new (std::nothrow) Image();
    if (image != nullptr && !image->initWithRawData(pixels.data(), _pixelsWide, _pixelsHigh))
    {
        image->release();
        return nullptr;
    }
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, Image::Format format, bool isRGBA,
                               const std::function<void(RenderTexture*, const std::string&)>& callback)
{
    // Formats other than PNG are refused. A true result means only that the write was queued, as
    // it can still fail when the command runs.
    if (format != Image::Format::PNG || fileName.empty() || !ensureFrameBuffer())
    {
        return false;
    }
    std::string fullPath = FileUtils::getInstance()->getWritablePath() + fileName;
    // The render texture must outlive the queued read-back.
    retain();
    // The strings and the callback are captured by value because the caller's own may be gone by
    // then. The release comes last, since it may destroy this object.
    Director::getInstance()->getRenderer()->addCommand([this, fullPath, isRGBA, callback, fileName]() {
        writeImage(fullPath, isRGBA, callback, fileName);
        release();
    });
    return true;
}

void RenderTexture::writeImage(const std::string& fullPath, bool isRGBA,
                               const std::function<void(RenderTexture*, const std::string&)>& callback,
                               const std::string& fileName)
{
    Image* image = newImage(true);
    // The flag is inverted because the image is asked whether to drop alpha, while callers say
    // whether to keep it.
    bool written = image != nullptr && image->saveToFile(fullPath, !isRGBA);
    CC_SAFE_RELEASE(image);
    if (!written)
    {
        std::printf("RenderTexture: \"%s\" could not be written\n", fileName.c_str());
        return;
    }
    if (callback)
    {
        callback(this, fullPath);
    }
}

void RenderTexture::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!_visible)
    {
        return;
    }
    if (_sprite != nullptr && renderer->isDrawing())
    {
        AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
        // The picture fills the node's content box.
        _sprite->setPosition(Vec2(_contentSize.width * 0.5f, _contentSize.height * 0.5f));
        // The sprite is no child, so it is visited by hand, before Node::visit handles the node
        // itself. Its centre anchor is why it sits at half the content size: (100, 50) for 200 x
        // 100.
        _sprite->visit(renderer, transform, parentFlags);
    }
    Node::visit(renderer, parentTransform, parentFlags);
}

} // namespace cocos2d
