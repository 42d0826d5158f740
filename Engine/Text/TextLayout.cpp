#include "Text/TextLayout.h"

#include "Text/FontFace.h"

namespace cocos2d {

namespace {

bool isSpace(char32_t code)
{
    return code == U' ' || code == U'\t';
}

} // namespace

void TextLayout::layout(FontFace& face, const std::u32string& text, float wrapWidth)
{
    _face = &face;
    _wrapWidth = wrapWidth;
    _lines.clear();
    _line = LaidLine();
    _pen = 0.0f;
    _hasInk = false;
    _inSpaces = false;
    _breakResume = 0;
    _wordLength = 0;
    if (text.empty())
    {
        return;
    }
    for (char32_t code : text)
    {
        if (code == U'\n')
        {
            endLine();
        }
        else if (isSpace(code))
        {
            placeSpace();
        }
        else if (code >= 0x20 && code != 0x7F)
        {
            place(code);
        }
        // Other control characters (a carriage return) take no room.
    }
    endLine();
}

float TextLayout::getWidestLine() const
{
    float widest = 0.0f;
    for (const LaidLine& line : _lines)
    {
        if (line.width > widest)
        {
            widest = line.width;
        }
    }
    return widest;
}

void TextLayout::placeSpace()
{
    if (_hasInk && !_inSpaces)
    {
        // A one-letter word ("z", "w", "a") stays with the word after it, as Polish typesetting
        // keeps it; only a line with no other break may end on it.
        _spacesBreak = _wordLength > 1 || _breakResume == 0;
        if (_spacesBreak)
        {
            _breakStart = _line.glyphs.size();
            _breakWidth = _line.width;
        }
    }
    _inSpaces = _hasInk;
    const char32_t previous = _line.glyphs.empty() ? 0 : _line.glyphs.back().code;
    const float x = _pen + (previous != 0 ? _face->getKerning(previous, U' ') : 0.0f);
    _line.glyphs.push_back(LaidGlyph{U' ', x});
    _pen = x + _face->getAdvance(U' ');
}

void TextLayout::place(char32_t code)
{
    const char32_t previous = _line.glyphs.empty() ? 0 : _line.glyphs.back().code;
    const float x = _pen + (previous != 0 ? _face->getKerning(previous, code) : 0.0f);
    const float advance = _face->getAdvance(code);
    if (_inSpaces)
    {
        // A new word begins: the space run before it is the latest break.
        if (_spacesBreak)
        {
            _breakResume = _line.glyphs.size();
        }
        _inSpaces = false;
        _wordLength = 0;
    }
    if (_wrapWidth > 0.0f && _hasInk && x + advance > _wrapWidth)
    {
        breakLine();
        place(code);
        return;
    }
    _line.glyphs.push_back(LaidGlyph{code, x});
    _pen = x + advance;
    _line.width = _pen;
    _hasInk = true;
    ++_wordLength;
}

void TextLayout::breakLine()
{
    if (_breakResume == 0)
    {
        // No space to break at: the word is cut here.
        endLine();
        return;
    }
    std::vector<LaidGlyph> carried(_line.glyphs.begin() + static_cast<ptrdiff_t>(_breakResume), _line.glyphs.end());
    _line.glyphs.resize(_breakStart);
    _line.width = _breakWidth;
    endLine();
    // The words after the break move to the new line, set again from their
    // start (more than one when a one-letter word is kept with the next).
    for (const LaidGlyph& glyph : carried)
    {
        if (isSpace(glyph.code))
        {
            placeSpace();
        }
        else
        {
            place(glyph.code);
        }
    }
}

void TextLayout::endLine()
{
    _lines.push_back(std::move(_line));
    _line = LaidLine();
    _pen = 0.0f;
    _hasInk = false;
    _inSpaces = false;
    _breakResume = 0;
    _wordLength = 0;
}

} // namespace cocos2d
