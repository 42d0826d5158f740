#pragma once

#include <string>

namespace cocos2d {

// Finds the file behind a font name: the named file through the resource
// search paths when it exists, else the system font that fontconfig picks
// for the family the file name spells ("VTC Letterer Pro Regular.ttf" asks
// for the family "VTC Letterer Pro Regular").
class FontLocator
{
public:
    // The named file through the search paths only; empty when it is absent.
    static std::string findFile(const std::string& fontFile);
    // The system font standing in for the named one; empty when fontconfig has none.
    static std::string findSystemFont(const std::string& fontFile);

    // The family asked of fontconfig: the file name without folders and extension.
    static std::string familyOf(const std::string& fontFile);

private:
    static std::string matchSystemFont(const std::string& family);
};

} // namespace cocos2d
