#pragma once

#include <string>
#include <vector>

namespace cocos2d {

class FontFace;

// One letter placed on its line: x of its pen position from the line's start.
struct LaidGlyph
{
    char32_t code;
    float x;
};

// A line as laid out; width runs to the end of its last visible letter, so
// spaces at a line's end take no room.
struct LaidLine
{
    std::vector<LaidGlyph> glyphs;
    float width = 0.0f;
};

// Breaks a text into lines: at every line feed, and, with a wrap width,
// before a word that would pass it (a word wider than the whole width is cut
// between letters; a one-letter word moves on with the word after it). The
// spaces at a wrap are dropped.
class TextLayout
{
public:
    // wrapWidth 0 (or less) lays every paragraph out on one line.
    void layout(FontFace& face, const std::u32string& text, float wrapWidth);

    const std::vector<LaidLine>& getLines() const { return _lines; }
    float getWidestLine() const;

private:
    void place(char32_t code);
    void placeSpace();
    void endLine();
    void breakLine();

    FontFace* _face = nullptr;
    float _wrapWidth = 0.0f;
    std::vector<LaidLine> _lines;
    // The line being filled.
    LaidLine _line;
    float _pen = 0.0f;
    bool _hasInk = false;
    bool _inSpaces = false;
    // The last space run that follows a letter: where it starts, the line's
    // width before it, and the first letter after it (0 while there is none).
    size_t _breakStart = 0;
    float _breakWidth = 0.0f;
    size_t _breakResume = 0;
    // Whether the space run being laid is a break, and the letters of the
    // word being laid.
    bool _spacesBreak = true;
    size_t _wordLength = 0;
};

} // namespace cocos2d
