#include "Renderer/Image.h"

#include "Platform/FileUtils.h"
#include "Platform/SystemFiles.h"

#include <png.h>

#include <cstdio>
#include <cstring>

namespace cocos2d {

namespace {
// Larger pictures than this are refused rather than allocated: no file the
// game reads comes near it, and a corrupt header must not ask for gigabytes.
const int kMaxDimension = 16384;
// The game's largest picture, a backdrop, is a few megabytes.
const FileUtils::Kind kPictureFile = {"picture", 64u * 1024u * 1024u};
} // namespace

Image::Image() : _width(0), _height(0), _hasAlpha(false) {}

Image::~Image() {}

bool Image::initWithImageFile(const std::string& path)
{
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    return !fullPath.empty() && initWithFullPath(fullPath);
}

bool Image::initWithFullPath(const std::string& fullPath)
{
    // Decoded from the file as it is read: reading a picture whole into memory first cost about
    // as much as decoding it.
    std::string fault;
    FILE* file = FileUtils::openToRead(fullPath, kPictureFile, fault);
    if (file == nullptr)
    {
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    const bool read = png_image_begin_read_from_stdio(&image, file) != 0 && finishRead(&image);
    std::fclose(file);
    return read;
}

bool Image::initWithImageData(const unsigned char* data, size_t dataLen)
{
    if (data == nullptr || dataLen == 0)
    {
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    return png_image_begin_read_from_memory(&image, data, dataLen) != 0 && finishRead(&image);
}

bool Image::finishRead(void* header)
{
    png_image& image = *static_cast<png_image*>(header);
    if (image.width == 0 || image.height == 0 || image.width > kMaxDimension || image.height > kMaxDimension)
    {
        png_image_free(&image);
        return false;
    }
    bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    PixelBuffer pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
    {
        png_image_free(&image);
        return false;
    }
    _width = static_cast<int>(image.width);
    _height = static_cast<int>(image.height);
    _hasAlpha = hasAlpha;
    _data.swap(pixels);
    return true;
}

bool Image::readFileHeader(const std::string& fullPath, int& width, int& height, bool& hasAlpha, std::string* fault)
{
    std::string why;
    FILE* file = FileUtils::openToRead(fullPath, kPictureFile, why);
    if (fault != nullptr)
    {
        *fault = why;
    }
    if (file == nullptr)
    {
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    const bool read = png_image_begin_read_from_stdio(&image, file) != 0;
    std::fclose(file);
    if (!read)
    {
        return false;
    }
    png_image_free(&image);
    if (image.width == 0 || image.height == 0 || image.width > kMaxDimension || image.height > kMaxDimension)
    {
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    return true;
}

PixelBuffer Image::takeData()
{
    PixelBuffer data;
    data.swap(_data);
    _width = 0;
    _height = 0;
    return data;
}

bool Image::initWithRawData(const unsigned char* rgba8, int width, int height)
{
    if (rgba8 == nullptr || width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension)
    {
        return false;
    }
    _width = width;
    _height = height;
    _hasAlpha = true;
    _data.assign(rgba8, rgba8 + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    return true;
}

bool Image::getPixel(int x, int y, unsigned char rgba[4]) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height)
    {
        return false;
    }
    std::memcpy(rgba, &_data[(static_cast<size_t>(y) * _width + x) * 4], 4);
    return true;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const
{
    if (_data.empty() || path.empty())
    {
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(_width);
    image.height = static_cast<png_uint_32>(_height);
    image.format = PNG_FORMAT_RGBA;
    // A screenshot is written while the game waits: the fast setting writes one in a quarter of the
    // time, for a file about a third larger.
    image.flags |= PNG_IMAGE_FLAG_FAST;
    // Writing RGBA pixels in an RGB format leaves the alpha out.
    std::vector<unsigned char> rgb;
    const unsigned char* pixels = _data.data();
    if (isToRGB)
    {
        rgb.resize(static_cast<size_t>(_width) * _height * 3);
        for (size_t i = 0, n = static_cast<size_t>(_width) * _height; i < n; ++i)
        {
            std::memcpy(&rgb[i * 3], &_data[i * 4], 3);
        }
        image.format = PNG_FORMAT_RGB;
        pixels = rgb.data();
    }
    std::string temporary = path + ".tmp";
    // Opened here rather than by libpng, whose narrow file call cannot open every Windows path.
    FILE* file = SystemFiles::open(temporary, "wb");
    bool written = file != nullptr && png_image_write_to_stdio(&image, file, 0, pixels, 0, nullptr) != 0;
    written = file != nullptr && std::fclose(file) == 0 && written;
    if (!written || !SystemFiles::rename(temporary, path))
    {
        SystemFiles::remove(temporary);
        return false;
    }
    return true;
}

} // namespace cocos2d
