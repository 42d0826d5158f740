#include "Text/Utf8.h"

namespace cocos2d {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the sequence a lead byte starts, with the lowest code point it
// may encode (longer forms of smaller values are rejected); 0 for a byte
// that cannot start a sequence.
int sequenceLength(unsigned char lead, char32_t& minimum)
{
    if (lead < 0x80)
    {
        minimum = 0;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0)
    {
        minimum = 0x80;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0)
    {
        minimum = 0x800;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0)
    {
        minimum = 0x10000;
        return 4;
    }
    return 0;
}

} // namespace

std::u32string decodeUtf8(const std::string& text)
{
    std::u32string decoded;
    decoded.reserve(text.size());
    size_t i = 0;
    while (i < text.size())
    {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        char32_t minimum = 0;
        const int length = sequenceLength(lead, minimum);
        if (length == 0 || i + length > text.size())
        {
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        // The lead byte keeps 7, 5, 4 or 3 payload bits.
        static const unsigned char kLeadMask[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        char32_t code = lead & kLeadMask[length];
        bool valid = true;
        for (int k = 1; k < length; ++k)
        {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
            {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        {
            decoded.push_back(kReplacement);
            ++i;
            continue;
        }
        decoded.push_back(code);
        i += length;
    }
    return decoded;
}

} // namespace cocos2d
