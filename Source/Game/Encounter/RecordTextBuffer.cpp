/*
 * Builds text line by line, putting breaks between lines, not after them.
 */
#include "Game/Encounter/RecordTextBuffer.h"

void CRecordTextBuffer::AppendLine(const std::string& line)
{
    if (!_text.empty())
    {
        _text += '\n';
    }
    _text += line;
}
