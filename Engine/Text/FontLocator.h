#pragma once

#include <string>

namespace cocos2d {

// Finds the file behind a font name: the named file through the resource
// search paths when it exists, else the system font that fontconfig picks
// for the family the file name spells ("VTC Letterer Pro Regular.ttf" asks
// for the family "VTC Letterer Pro Regular"), or on Windows a font the game
// ships.
class FontLocator
{
public:
    // The named file through the search paths only; empty when it is absent.
    static std::string findFile(const std::string& fontFile);
    // The system font standing in for the named one; empty when fontconfig has none. Windows
    // has no fontconfig: there it is the font the game ships (findShippedFont).
    static std::string findSystemFont(const std::string& fontFile);

    // A font file the game ships standing in for the named one: of the font files (".ttf",
    // ".otf", ".ttc", in any letter case) directly in the folders of the search paths, the one
    // named after the family, else the plain face, else the first by name; empty when there is
    // none.
    static std::string findShippedFont(const std::string& fontFile);
    // The file name (without extension) of the plain face a game ships for the texts that name no
    // font or one it lacks: the face fontconfig gives such texts on Debian, so that both builds
    // look alike.
    static const char* const PlainFamily;

    // The family asked of fontconfig: the file name without folders and extension.
    static std::string familyOf(const std::string& fontFile);

private:
#ifndef _WIN32
    static std::string matchSystemFont(const std::string& family);
#endif
};

} // namespace cocos2d
