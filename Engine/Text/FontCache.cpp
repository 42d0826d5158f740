#include "Text/FontCache.h"

#include "Platform/FileUtils.h"
#include "Text/FontLocator.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <set>

namespace cocos2d {

namespace {
// No face the game or the system has comes near this.
const FileUtils::Kind FontFile = {"font", 64u * 1024u * 1024u};

// Why the file was not read, in brackets after "cannot be read"; nothing when it was read but is
// no face.
std::string because(const std::map<std::string, std::string>& faults, const std::string& path)
{
    const auto found = faults.find(path);
    return found != faults.end() ? " (" + found->second + ")" : std::string();
}
} // namespace

FontCache* FontCache::getInstance()
{
    // Never destroyed: labels of static objects may still measure while the process exits.
    static FontCache* instance = new FontCache();
    return instance;
}

FontCache::FontCache() : _library(nullptr)
{
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
    {
        std::printf("Text: FreeType could not be started; no text will be measured or drawn.\n");
        library = nullptr;
    }
    _library = library;
}

FontCache::~FontCache()
{
    _faces.clear();
    if (_library != nullptr)
    {
        FT_Done_FreeType(_library);
    }
}

std::string FontCache::resolve(const std::string& fontFile)
{
    std::string path = FontLocator::findFile(fontFile);
    if (!path.empty() && _unreadable.count(path) == 0)
    {
        return path;
    }
    return standIn(fontFile, path);
}

std::string FontCache::standIn(const std::string& fontFile, const std::string& unreadable)
{
    auto found = _systemFonts.find(fontFile);
    if (found == _systemFonts.end())
    {
        found = _systemFonts.emplace(fontFile, FontLocator::findSystemFont(fontFile)).first;
        // A stand-in that is the unreadable file itself (a shipped face found by its family) is none.
        if (found->second == unreadable)
            found->second.clear();
        // Once per font: the texts in it change face or stay undrawn, and this says why. A text
        // that names no font is drawn in the system's face by design.
        if (!unreadable.empty())
        {
            if (found->second.empty())
                std::printf("Text: the font file \"%s\" cannot be read%s, nor is there a stand-in for it; its texts "
                            "are not drawn.\n",
                            unreadable.c_str(), because(_readFaults, unreadable).c_str());
            else
                std::printf("Text: the font file \"%s\" cannot be read%s; its texts are drawn in \"%s\" instead.\n",
                            unreadable.c_str(), because(_readFaults, unreadable).c_str(), found->second.c_str());
        }
        else if (found->second.empty())
            std::printf("Text: no font file \"%s\" nor a stand-in for it in %s; its texts are not drawn.\n",
                        fontFile.c_str(), FileUtils::getInstance()->describeSearchPaths().c_str());
        else if (!fontFile.empty())
            std::printf("Text: no font file \"%s\" in %s; its texts are drawn in \"%s\" instead.\n", fontFile.c_str(),
                        FileUtils::getInstance()->describeSearchPaths().c_str(), found->second.c_str());
        std::fflush(stdout);
    }
    return found->second;
}

FontFace* FontCache::openFace(const std::string& path, float size)
{
    const auto key = std::make_pair(path, std::lround(size * 64.0f));
    auto found = _faces.find(key);
    if (found == _faces.end())
    {
        // A failed open is kept as null too, so that a broken file is not read every frame.
        std::shared_ptr<const std::string>& bytes = _fileBytes[path];
        if (bytes == nullptr)
        {
            std::string fault;
            bytes = std::make_shared<const std::string>(FileUtils::getInstance()->getStringFromFile(path, FontFile, &fault));
            if (!fault.empty())
                _readFaults[path] = fault;
        }
        found = _faces.emplace(key, FontFace::open(_library, path, size, bytes)).first;
    }
    return found->second.get();
}

FontFace* FontCache::getFace(const std::string& fontFile, float size)
{
    if (_library == nullptr || !(size > 0.0f) || !std::isfinite(size))
    {
        return nullptr;
    }
    const std::string path = resolve(fontFile);
    if (path.empty())
    {
        return nullptr;
    }
    FontFace* face = openFace(path, size);
    if (face != nullptr)
    {
        return face;
    }
    // A file that is there but cannot be opened (cut short, damaged) is served as a missing one:
    // by the stand-in face, said once. When the stand-in itself fails, that is said once too.
    if (_unreadable.insert(path).second)
    {
        const std::string other = standIn(fontFile, path);
        return other.empty() ? nullptr : getFace(fontFile, size);
    }
    static std::set<std::string> reported;
    if (reported.insert(path).second)
    {
        std::printf("Text: the font file \"%s\" cannot be read%s; its texts are drawn without it.\n", path.c_str(),
                    because(_readFaults, path).c_str());
        std::fflush(stdout);
    }
    return nullptr;
}

} // namespace cocos2d
