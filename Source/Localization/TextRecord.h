#pragma once

#include <string>
#include <vector>

#include "Localization/SubString.h"

// One cell of the text table. The text points into the table's buffer; the segments are made
// once at load time so that filling placeholders costs no parsing per look-up.
struct STextRecord
{
    static constexpr int ArgumentCount = 10;

    // 0-terminated, inside the table buffer; null for a cell the file never reached.
    const char* text = nullptr;
    // Empty for a text without placeholders.
    std::vector<SSubString> segments;

    std::string Get() const;
    // The text with {0} to {9} replaced by the arguments; other placeholders vanish.
    std::string Get(const std::string& a0, const std::string& a1 = std::string(),
                    const std::string& a2 = std::string(), const std::string& a3 = std::string(),
                    const std::string& a4 = std::string(), const std::string& a5 = std::string(),
                    const std::string& a6 = std::string(), const std::string& a7 = std::string(),
                    const std::string& a8 = std::string(), const std::string& a9 = std::string()) const;
    // A missing cell counts as empty, like a cell with no text.
    bool IsEmpty() const;
    // Splits the text into segments at its "{n}" placeholders.
    void Parse();
    SSubString& LastSubString();

private:
    std::string Fill(const std::string* const (&arguments)[ArgumentCount]) const;
};
