#include "Text/FontLocator.h"

#include "Platform/FileUtils.h"

#include <fontconfig/fontconfig.h>

namespace cocos2d {

std::string FontLocator::findFile(const std::string& fontFile)
{
    return fontFile.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(fontFile);
}

std::string FontLocator::findSystemFont(const std::string& fontFile)
{
    return matchSystemFont(familyOf(fontFile));
}

std::string FontLocator::familyOf(const std::string& fontFile)
{
    const size_t slash = fontFile.find_last_of("/\\");
    std::string name = slash == std::string::npos ? fontFile : fontFile.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && dot > 0)
    {
        name.erase(dot);
    }
    return name;
}

std::string FontLocator::matchSystemFont(const std::string& family)
{
    // A configuration of our own, destroyed after the match, so that nothing
    // of fontconfig stays behind; a name is looked up once per run.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr)
    {
        return std::string();
    }
    // A pattern built field by field: FcNameParse would read ':' or '-' in a
    // file name as pattern syntax.
    FcPattern* pattern = FcPatternCreate();
    std::string path;
    if (pattern != nullptr)
    {
        if (!family.empty())
        {
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        }
        // Only fonts FreeType can open as outlines.
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
        {
            path = reinterpret_cast<const char*>(file);
        }
        if (match != nullptr)
        {
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return path;
}

} // namespace cocos2d
