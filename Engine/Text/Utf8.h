#pragma once

#include <string>

namespace cocos2d {

// Code points of a UTF-8 text. A malformed or truncated sequence becomes one
// U+FFFD per bad byte, so a damaged text still lays out instead of vanishing.
std::u32string decodeUtf8(const std::string& text);

} // namespace cocos2d
