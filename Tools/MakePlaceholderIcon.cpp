// Build step of the Windows program: writes a plain icon file (a dark red field in a gold frame,
// at 16, 32 and 48 pixels), the stand-in for the icon made from the game's art when that art is
// not installed.
// Usage: MakePlaceholderIcon <Galdmere.ico>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
void Put16(std::string& out, uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void Put32(std::string& out, uint32_t value)
{
    Put16(out, static_cast<uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

// One icon image as the format stores it: a bitmap header whose height counts the colour rows
// and the mask rows, 32-bit colour rows from the bottom up, then the (empty) 1-bit mask.
std::string Image(int size)
{
    std::string out;
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(size));
    Put32(out, static_cast<uint32_t>(size * 2));
    Put16(out, 1);
    Put16(out, 32);
    for (int field = 0; field < 6; ++field)
    {
        Put32(out, 0);
    }
    const int frame = size / 8;
    for (int y = size - 1; y >= 0; --y)
    {
        for (int x = 0; x < size; ++x)
        {
            const bool border = x < frame || y < frame || x >= size - frame || y >= size - frame;
            // Stored as blue, green, red, alpha: the value reads alpha, red, green, blue.
            const uint32_t colour = border ? 0xFFD8A82Fu : 0xFF7A2020u;
            Put32(out, colour);
        }
    }
    const int maskRowBytes = ((size + 31) / 32) * 4;
    out.append(static_cast<size_t>(maskRowBytes * size), '\0');
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <icon.ico>\n", argv[0]);
        return 2;
    }
    const std::vector<int> sizes = {16, 32, 48};
    std::vector<std::string> images;
    for (int size : sizes)
    {
        images.push_back(Image(size));
    }
    std::string out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<uint16_t>(sizes.size()));
    uint32_t offset = static_cast<uint32_t>(6 + 16 * sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i)
    {
        out.push_back(static_cast<char>(sizes[i]));
        out.push_back(static_cast<char>(sizes[i]));
        out.push_back(0);  // no palette
        out.push_back(0);
        Put16(out, 1);     // planes
        Put16(out, 32);    // bits per pixel
        Put32(out, static_cast<uint32_t>(images[i].size()));
        Put32(out, offset);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const std::string& image : images)
    {
        out += image;
    }
    FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr)
    {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    if (std::fclose(file) != 0 || !written)
    {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
