// Fuzz target of the text-table reader: any deciphered table text must parse and answer look-ups
// without crashing, in every language, also one the table has no column for.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Localization/LocalizationSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20))
    {
        return 0;
    }
    const char* text = reinterpret_cast<const char*>(data);
    CLocalizationSystem table;
    table.LoadTable(text, static_cast<uint32_t>(size));

    // The input's own first cell, so that look-ups also find rows; "K" covers the other case.
    const std::string input(text, size);
    const std::string firstKey = input.substr(0, input.find_first_of(std::string(",\r\n\"\0", 5)));
    // 7 is the largest value the enumeration can hold and has no column in any table.
    for (int language = 0; language <= 7; ++language)
    {
        table.SetLanguage(static_cast<CLocalizationSystem::Language>(language));
        for (const std::string& key : {firstKey, std::string("K")})
        {
            table.Get(key.c_str());
            table.Get(key.c_str(), "a", "b", "c", "d", "e", "f", "g", "h", "i", "j");
        }
    }
    return 0;
}
