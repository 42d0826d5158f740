/*
 * Turns a font name into the path of a font file. One lookup tries the exact name through the
 * search paths; the other settles for a substitute, which on Windows comes from the shipped font
 * folders and elsewhere from a fontconfig match. Both substitutes work from the family that
 * familyOf cuts out of the name, and an empty string reports that nothing was found. No state is
 * kept between calls.
 */
#include "Text/FontLocator.h"

#include "Platform/FileUtils.h"
#include "Platform/SystemFiles.h"

#include <algorithm>
#include <cctype>
#include <vector>

#ifndef _WIN32
#include <fontconfig/fontconfig.h>
#endif

namespace cocos2d {

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isFontFileName(const std::string& name)
{
    // The extension keeps its dot, so "Title.TTF" compares as ".ttf"; a name without a dot yields
    // an empty extension and is refused.
    const size_t dot = name.find_last_of('.');
    const std::string extension = dot == std::string::npos ? std::string() : lowerCase(name.substr(dot));
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc";
}

// The names of the font files directly in a folder (given with its trailing "/").
std::vector<std::string> fontFilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const std::string& name : SystemFiles::listFiles(folder))
    {
        if (isFontFileName(name))
        {
            names.push_back(name);
        }
    }
    // Sorting makes the choice of a first font independent of the order in which the folder is
    // listed.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

const char* const FontLocator::PlainFamily = "DejaVuSans";

std::string FontLocator::findFile(const std::string& fontFile)
{
    return fontFile.empty() ? std::string() : FileUtils::getInstance()->fullPathForFilename(fontFile);
}

std::string FontLocator::findSystemFont(const std::string& fontFile)
{
#ifdef _WIN32
    return findShippedFont(fontFile);
#else
    return matchSystemFont(familyOf(fontFile));
#endif
}

std::string FontLocator::findShippedFont(const std::string& fontFile)
{
    // Both sides are lower-cased, so a request for "arial.ttf" also finds "Arial.OTF".
    const std::string family = lowerCase(familyOf(fontFile));
    const std::string plain = lowerCase(PlainFamily);
    std::string plainFace;
    std::string first;
    for (const std::string& folder : FileUtils::getInstance()->getSearchPaths())
    {
        for (const std::string& name : fontFilesIn(folder))
        {
            const std::string nameFamily = lowerCase(familyOf(name));
            // Only a family match ends the search. The other two candidates are merely remembered,
            // so a match in the last folder still beats a plain face in the first.
            if (nameFamily == family)
            {
                return folder + name;
            }
            if (plainFace.empty() && nameFamily == plain)
            {
                plainFace = folder + name;
            }
            if (first.empty())
            {
                first = folder + name;
            }
        }
    }
    return plainFace.empty() ? first : plainFace;
}

std::string FontLocator::familyOf(const std::string& fontFile)
{
    const size_t slash = fontFile.find_last_of("/\\");
    std::string name = slash == std::string::npos ? fontFile : fontFile.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    // Only the last extension goes: "fonts/Title.Bold.ttf" gives "Title.Bold". A dot in first
    // place is kept, so ".ttf" does not become an empty family.
    if (dot != std::string::npos && dot > 0)
    {
        name.erase(dot);
    }
    return name;
}

#ifndef _WIN32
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
        // Fontconfig expects both substitutions before FcFontMatch: the configuration's rules
        // first, then defaults for whatever is still unset.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
        {
            // The string belongs to the match, so it is copied before the match is destroyed.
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
#endif

} // namespace cocos2d
