#pragma once

#include "Text/FontFace.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace cocos2d {

// The fonts of the run: one FreeType library, each font file read once into
// memory and opened from there once per size. Main thread only.
class FontCache
{
public:
    static FontCache* getInstance();

    // The face for a font name at a size, or null when no font can be found
    // or opened for that name.
    FontFace* getFace(const std::string& fontFile, float size);

private:
    FontCache();
    ~FontCache();

    // The named file is looked for every time, since the resource root and
    // the search paths may change; only the system font standing in for an
    // absent one is kept, as fontconfig is slow to ask.
    std::string resolve(const std::string& fontFile);

    FT_LibraryRec_* _library;
    std::map<std::string, std::string> _systemFonts;
    // A font file's bytes, shared by its faces: a face of its own per size would map the whole
    // file again, a few hundred kilobytes of resident memory each.
    std::map<std::string, std::shared_ptr<const std::string>> _fileBytes;
    // Keyed by path and the size in FreeType's 1/64 pixel.
    std::map<std::pair<std::string, long>, std::unique_ptr<FontFace>> _faces;
};

} // namespace cocos2d
