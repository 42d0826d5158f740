#pragma once

#include <cstdint>

// One piece of a table text: the literal [start, start + length) of the text, followed by the
// argument numbered by the placeholder index (-1: no argument).
struct SSubString
{
    uint32_t start = 0;
    uint32_t length = 0;
    int32_t placeholderIndex = -1;
};
