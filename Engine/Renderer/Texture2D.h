#pragma once

#include "Base/Ref.h"
#include "Base/Size.h"
#include "Renderer/Image.h"

#include <future>
#include <string>
#include <vector>

namespace cocos2d {

class Image;

// A picture the renderer can draw: 8-bit RGBA with straight (not
// premultiplied) alpha. The pixels are handed to GL only when the texture is
// first drawn with a GL context current (and again after a new context was
// made), so textures can be made and measured without a window. Pixels given
// in memory stay there; a picture file is only measured when the texture is
// made, decoded when first needed, and its pixels dropped once GL holds them
// (a later context reads the file again): a screen nobody has opened costs
// neither the decoding nor the memory.
class Texture2D : public Ref
{
public:
    // The textures alive now, cached or not (for measurements of memory).
    static unsigned int getLiveCount() { return s_liveCount; }
    Texture2D();
    ~Texture2D() override;

    bool initWithImage(Image* image);
    // A PNG file (a full path); false when its header cannot be read, `fault` (when given) then
    // saying why a file was not read at all.
    bool initWithImageFile(const std::string& fullPath, std::string* fault = nullptr);
    // Begins decoding the file's pixels on a thread of their own, so that the texture's first
    // drawing, which waits for them, finds them ready (a picture needed at once, made while the
    // window opens). Nothing for a texture of pixels in memory or already decoded.
    void decodeAhead();
    // width x height pixels of RGBA, rows from the top; the bytes are copied.
    bool initWithData(const void* rgba8, int pixelsWide, int pixelsHigh);
    // Pixels given in memory that their owner can make again (a label's text): they are dropped
    // once GL holds them, and after a new context the texture is lost (isLost) until given new ones.
    void dropPixelsOnceUploaded() { _dropPixelsOnceUploaded = true; }
    // Its pixels were dropped and its GL copy belongs to an earlier context: it draws nothing.
    bool isLost() const;
    // Wraps a texture that GL owns through someone else (a render target);
    // such a texture has no pixels in memory and is never deleted here.
    bool initWithGLName(unsigned int name, int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    // In points; one point is one pixel.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return getContentSize(); }
    bool hasPremultipliedAlpha() const { return false; }
    // Every pixel in memory has full alpha (looked at once per set of pixels); a texture without
    // pixels in memory (a render target's) is taken as not opaque.
    bool isOpaque() const;
    // Linear filtering (the default) or nearest.
    void setAntiAliasTexParameters();
    void setAliasTexParameters();

    // The GL texture, uploaded first when needed; 0 without a GL context.
    unsigned int getName();

    // Grows whenever the pixels change (new pixels, a new filter, drawing into a render target's
    // texture), so that a picture showing the texture is known to have changed.
    unsigned int getContentVersion() const { return _contentVersion; }
    void noteContentChanged();

private:
    void releaseGLTexture();
    // The size of pixels of the texture's own (in memory or in its file), whose opaqueness is not
    // known yet.
    void takeNewPixels(int pixelsWide, int pixelsHigh);
    // The pixels in memory, decoded from the file first where needed; false when there are none.
    bool loadPixels() const;

    // The picture file the pixels come from, or empty for pixels given in memory.
    std::string _file;
    bool _fileHasAlpha;
    bool _dropPixelsOnceUploaded;
    // Decoding the file failed once (said in one line); it is not tried again.
    mutable bool _fileUnreadable;

    int _pixelsWide;
    int _pixelsHigh;
    mutable PixelBuffer _pixels;
    // A decoding's outcome: no pixels when the file could not be decoded.
    struct Decoded
    {
        PixelBuffer pixels;
        int wide = 0;
        int high = 0;
    };
    // The decoding begun by decodeAhead, until loadPixels takes its pixels.
    mutable std::future<Decoded> _decoding;
    // Any thread: reads nothing but the file.
    static Decoded decode(const std::string& fullPath);
    unsigned int _name;
    // The GL context the name belongs to (GLContext::generation()).
    unsigned int _generation;
    bool _ownsName;
    bool _antialias;
    bool _filterDirty;
    unsigned int _contentVersion;
    // isOpaque's answer for the current pixels: -1 not looked at yet, else 0 or 1.
    mutable int _opaque;
    static inline unsigned int s_liveCount = 0;
};

} // namespace cocos2d
