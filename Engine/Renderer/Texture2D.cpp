/*
 * Keeps a picture as a file name, as pixels in memory or as a borrowed GL name, and turns it into
 * a GL texture on demand. The init methods only record the source and size; getName does the
 * upload, fetching pixels through loadPixels, which decodes the file or collects what decodeAhead
 * began. A GL name counts only together with the context generation it was made in, so a new
 * context leads to a new upload. Changes of pixels or filter go through noteContentChanged, which
 * raises the version and asks for a redraw.
 */
#include "Renderer/Texture2D.h"

#include "Base/Redraw.h"
#include "Renderer/GLContext.h"
#include "Renderer/GLHeaders.h"
#include "Renderer/Image.h"

#include <cstdio>

namespace cocos2d {

Texture2D::Texture2D()
    : _fileHasAlpha(false), _dropPixelsOnceUploaded(false), _fileUnreadable(false), _pixelsWide(0), _pixelsHigh(0), _name(0), _generation(0), _ownsName(true), _antialias(true),
      _filterDirty(false), _contentVersion(0), _opaque(-1)
{
    ++s_liveCount;
}

// A decoding still running is waited for here too, since a future from std::async blocks when it
// is destroyed.
Texture2D::~Texture2D()
{
    --s_liveCount;
    releaseGLTexture();
}

bool Texture2D::initWithImage(Image* image)
{
    if (image == nullptr || image->getData() == nullptr)
    {
        return false;
    }
    return initWithData(image->getData(), image->getWidth(), image->getHeight());
}

bool Texture2D::initWithImageFile(const std::string& fullPath, std::string* fault)
{
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    // The header is read before anything is changed, so a failure leaves the earlier picture
    // usable.
    if (!Image::readFileHeader(fullPath, width, height, hasAlpha, fault))
    {
        return false;
    }
    releaseGLTexture();
    // A decoding of the earlier file is waited out and forgotten.
    if (_decoding.valid())
        _decoding.get();
    PixelBuffer().swap(_pixels);
    _file = fullPath;
    _fileHasAlpha = hasAlpha;
    _fileUnreadable = false;
    takeNewPixels(width, height);
    return true;
}

bool Texture2D::loadPixels() const
{
    if (!_pixels.empty())
    {
        return true;
    }
    if (_file.empty() || _fileUnreadable)
    {
        return false;
    }
    // get() blocks until the thread is done and leaves _decoding invalid, so its outcome is taken
    // once. The size must match the header's because the upload in getName uses _pixelsWide and
    // _pixelsHigh.
    Decoded decoded = _decoding.valid() ? _decoding.get() : decode(_file);
    if (decoded.pixels.empty() || decoded.wide != _pixelsWide || decoded.high != _pixelsHigh)
    {
        // The header read well but the pixels do not (a cut-off or changed file): the texture
        // stays empty and draws nothing.
        _fileUnreadable = true;
        std::printf("Texture2D: image \"%s\" cannot be read\n", _file.c_str());
        return false;
    }
    _pixels.swap(decoded.pixels);
    return true;
}

Texture2D::Decoded Texture2D::decode(const std::string& fullPath)
{
    Decoded decoded;
    Image image;
    if (image.initWithFullPath(fullPath))
    {
        decoded.wide = image.getWidth();
        decoded.high = image.getHeight();
        decoded.pixels = image.takeData();
    }
    return decoded;
}

void Texture2D::decodeAhead()
{
    if (_file.empty() || _fileUnreadable || !_pixels.empty() || _decoding.valid())
    {
        return;
    }
    // The thread gets its own copy of the path and touches no member, so the texture may be used
    // meanwhile. launch::async starts it now; a deferred call would run only at get().
    _decoding = std::async(std::launch::async, &Texture2D::decode, _file);
}

bool Texture2D::initWithData(const void* rgba8, int pixelsWide, int pixelsHigh)
{
    if (rgba8 == nullptr || pixelsWide <= 0 || pixelsHigh <= 0)
    {
        return false;
    }
    // Must come before takeNewPixels sets _ownsName, or a borrowed name would be deleted as if it
    // were the texture's own.
    releaseGLTexture();
    _file.clear();
    // Each new set of pixels starts out as kept, so dropPixelsOnceUploaded has to be called after
    // this method, not before.
    _dropPixelsOnceUploaded = false;
    const unsigned char* bytes = static_cast<const unsigned char*>(rgba8);
    // Widened before multiplying: 30000 x 30000 x 4 is 3.6 billion, too much for a 32-bit int.
    _pixels.assign(bytes, bytes + static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh) * 4);
    takeNewPixels(pixelsWide, pixelsHigh);
    return true;
}

void Texture2D::takeNewPixels(int pixelsWide, int pixelsHigh)
{
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _ownsName = true;
    _opaque = -1;
    noteContentChanged();
}

bool Texture2D::initWithGLName(unsigned int name, int pixelsWide, int pixelsHigh)
{
    if (pixelsWide <= 0 || pixelsHigh <= 0)
    {
        return false;
    }
    // Runs while _ownsName still describes the old name, so a texture of our own is deleted and
    // not leaked.
    releaseGLTexture();
    _file.clear();
    PixelBuffer().swap(_pixels);
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _name = name;
    _generation = GLContext::generation();
    _ownsName = false;
    _opaque = 0;
    noteContentChanged();
    return true;
}

bool Texture2D::isOpaque() const
{
    if (_opaque < 0 && !_file.empty() && !_fileHasAlpha)
    {
        // A file without alpha decodes to full alpha everywhere.
        _opaque = 1;
    }
    if (_opaque < 0)
    {
        _opaque = loadPixels() ? 1 : 0;
        // Alpha is the fourth byte of each pixel, so a 2 x 1 picture is tested at bytes 3 and 7.
        // Without pixels the loop does not run and the answer stays 0.
        for (size_t alpha = 3; alpha < _pixels.size(); alpha += 4)
        {
            if (_pixels[alpha] != 255)
            {
                _opaque = 0;
                break;
            }
        }
    }
    return _opaque == 1;
}

void Texture2D::noteContentChanged()
{
    ++_contentVersion;
    Redraw::mark();
}

Size Texture2D::getContentSize() const
{
    return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh));
}

void Texture2D::setAntiAliasTexParameters()
{
    if (!_antialias)
    {
        // Only noted here, as there may be no context; getName hands the filter to GL.
        _filterDirty = true;
        _antialias = true;
        noteContentChanged();
    }
}

void Texture2D::setAliasTexParameters()
{
    if (_antialias)
    {
        _filterDirty = true;
        _antialias = false;
        noteContentChanged();
    }
}

unsigned int Texture2D::getName()
{
    if (!GLContext::isCurrent())
    {
        return 0;
    }
    if (_generation != GLContext::generation())
    {
        // A name from an earlier context is meaningless now; a wrapped one is lost with it.
        _name = 0;
        _generation = GLContext::generation();
        if (!_ownsName)
        {
            return 0;
        }
    }
    if (_name == 0 && loadPixels())
    {
        glGenTextures(1, &_name);
        glBindTexture(GL_TEXTURE_2D, _name);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _pixelsWide, _pixelsHigh, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // A new GL texture's default minifying filter expects mipmaps, which are not made here, so
        // the filter must be set after each upload.
        _filterDirty = true;
        // isOpaque has to look before the pixels go: later it would have to decode the file again,
        // or, for pixels given in memory, would find none and answer no.
        if (!_file.empty() || _dropPixelsOnceUploaded)
        {
            // GL has its own copy now; the file (or the owner) gives the pixels again should they
            // be needed.
            isOpaque();
            PixelBuffer().swap(_pixels);
        }
    }
    if (_filterDirty && _name != 0)
    {
        GLint filter = _antialias ? GL_LINEAR : GL_NEAREST;
        glBindTexture(GL_TEXTURE_2D, _name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        _filterDirty = false;
    }
    return _name;
}

bool Texture2D::isLost() const
{
    // A borrowed texture never counts as lost, though getName gives 0 for it after a context
    // change. One of our own that was not given any pixels yet does count.
    return _ownsName && _file.empty() && _pixels.empty() && (_name == 0 || _generation != GLContext::generation());
}

void Texture2D::releaseGLTexture()
{
    // A name from an earlier context is just forgotten, since the same number may belong to
    // another texture in the present one.
    if (_name != 0 && _ownsName && GLContext::isCurrent() && _generation == GLContext::generation())
    {
        glDeleteTextures(1, &_name);
    }
    _name = 0;
}

} // namespace cocos2d
