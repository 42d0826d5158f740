#include "Localization/TextRecord.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace
{
// The number written between the braces, read the way strtol reads it (a sign included; an empty
// or non-numeric text gives 0). A number beyond 32 bits names no argument.
int32_t ReadPlaceholderIndex(const std::string& digits)
{
    errno = 0;
    const long value = std::strtol(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
    {
        return -1;
    }
    return static_cast<int32_t>(value);
}
} // namespace

std::string STextRecord::Get() const
{
    return text != nullptr ? std::string(text) : std::string();
}

std::string STextRecord::Get(const std::string& a0, const std::string& a1, const std::string& a2,
                             const std::string& a3, const std::string& a4, const std::string& a5,
                             const std::string& a6, const std::string& a7, const std::string& a8,
                             const std::string& a9) const
{
    const std::string* const arguments[ArgumentCount] = {&a0, &a1, &a2, &a3, &a4,
                                                         &a5, &a6, &a7, &a8, &a9};
    return Fill(arguments);
}

std::string STextRecord::Fill(const std::string* const (&arguments)[ArgumentCount]) const
{
    if (segments.empty())
    {
        return Get();
    }
    std::string result;
    for (const SSubString& segment : segments)
    {
        result.append(text + segment.start, segment.length);
        if (segment.placeholderIndex >= 0 && segment.placeholderIndex < ArgumentCount)
        {
            result += *arguments[segment.placeholderIndex];
        }
    }
    return result;
}

bool STextRecord::IsEmpty() const
{
    return text == nullptr || text[0] == '\0';
}

void STextRecord::Parse()
{
    segments.clear();
    if (text == nullptr)
    {
        return;
    }
    const uint32_t length = static_cast<uint32_t>(std::strlen(text));
    uint32_t literalStart = 0;
    bool inBraces = false;
    std::string digits;
    for (uint32_t position = 0; position < length; ++position)
    {
        const char character = text[position];
        if (character == '{')
        {
            segments.push_back(SSubString{literalStart, position - literalStart, -1});
            inBraces = true;
        }
        else if (character == '}' && inBraces)
        {
            // A "}" that closes no "{" is plain text: it must not renumber an earlier placeholder.
            literalStart = position + 1;
            LastSubString().placeholderIndex = ReadPlaceholderIndex(digits);
            digits.clear();
            inBraces = false;
        }
        else if (inBraces)
        {
            digits += character;
        }
    }
    // The text after the last placeholder, unless the text ends with its last "{".
    if (!segments.empty() && LastSubString().start + LastSubString().length != length - 1)
    {
        segments.push_back(SSubString{literalStart, length - literalStart, -1});
    }
}

SSubString& STextRecord::LastSubString()
{
    return segments.back();
}
