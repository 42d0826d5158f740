#pragma once

#include "Base/Ref.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace cocos2d {

// An allocator whose elements made without a value are left as they come: a decoded picture's
// buffer is written whole by the decoder, and zeroing its megabytes first only cost time.
template <typename T>
struct UninitialisedAllocator : std::allocator<T>
{
    template <typename U>
    struct rebind
    {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <typename U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept
    {
    }
    template <typename U>
    void construct(U* place) noexcept
    {
        ::new (static_cast<void*>(place)) U;
    }
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args)
    {
        ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

// RGBA bytes, 4 a pixel.
using PixelBuffer = std::vector<unsigned char, UninitialisedAllocator<unsigned char>>;

// Pixels in memory, always 8-bit RGBA, rows from the top. PNG files are read
// and written with libpng; nothing here needs a window.
class Image : public Ref
{
public:
    enum class Format
    {
        PNG,
        RAW_DATA,
        UNKNOWN
    };

    Image();
    ~Image() override;

    // A file name resolved through FileUtils' search paths, or a full path.
    bool initWithImageFile(const std::string& path);
    // A full path, read without the search paths: safe on any thread.
    bool initWithFullPath(const std::string& fullPath);
    // The bytes of a PNG file.
    bool initWithImageData(const unsigned char* data, size_t dataLen);
    // width x height pixels of RGBA, 4 bytes each, rows from the top.
    bool initWithRawData(const unsigned char* rgba8, int width, int height);
    // The size of a PNG file (a full path) and whether it has alpha, from its header alone: no
    // pixel is decoded. False for a file that is no PNG or too large to read; `fault`, when given,
    // says why a file was not read at all (FileUtils::openToRead).
    static bool readFileHeader(const std::string& fullPath, int& width, int& height, bool& hasAlpha,
                               std::string* fault = nullptr);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const unsigned char* getData() const { return _data.empty() ? nullptr : _data.data(); }
    size_t getDataLen() const { return _data.size(); }
    // Hands the pixels over without a copy; the image is empty afterwards.
    PixelBuffer takeData();
    // True when the source had an alpha channel (raw data always has one).
    bool hasAlpha() const { return _hasAlpha; }
    // The RGBA bytes of one pixel, for tests and read-backs.
    bool getPixel(int x, int y, unsigned char rgba[4]) const;

    // Writes a PNG file (full path): without the alpha channel when isToRGB is
    // set. The file is written to a temporary name first and renamed, so a
    // failed write never leaves a broken file under the asked-for name.
    bool saveToFile(const std::string& path, bool isToRGB = true) const;

private:
    // Decodes a PNG whose header `image` has read; false (and the image freed) when it cannot.
    bool finishRead(void* image);

    int _width;
    int _height;
    bool _hasAlpha;
    PixelBuffer _data;
};

} // namespace cocos2d
