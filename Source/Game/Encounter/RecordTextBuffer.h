#pragma once

// The text of a rendered turn as it is built: lines joined by "\n", nothing indented.

#include <string>

class CRecordTextBuffer
{
public:
    void Append(const std::string& text) { _text += text; }
    // A line break first unless the text is still empty.
    void AppendLine(const std::string& line);
    bool IsEmpty() const { return _text.empty(); }
    const std::string& ToString() const { return _text; }

private:
    std::string _text;
};
