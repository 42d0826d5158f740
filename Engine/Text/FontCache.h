#pragma once

#include "Text/FontFace.h"

#include <map>
#include <set>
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
    // The system's face standing in for a font that is missing (`unreadable` empty) or whose file
    // cannot be opened; empty when there is none. Looked up and said once per font.
    std::string standIn(const std::string& fontFile, const std::string& unreadable);
    // The face of that file at that size, opened once (a failed open is kept as null).
    FontFace* openFace(const std::string& path, float size);

    FT_LibraryRec_* _library;
    std::map<std::string, std::string> _systemFonts;
    // Font files found but not opened: their fonts are served by the stand-in from then on.
    std::set<std::string> _unreadable;
    // A font file's bytes, shared by its faces: a face of its own per size would map the whole
    // file again, a few hundred kilobytes of resident memory each.
    std::map<std::string, std::shared_ptr<const std::string>> _fileBytes;
    // Why a file was not read (a FIFO, one far too large), for its line; absent when it was.
    std::map<std::string, std::string> _readFaults;
    // Keyed by path and the size in FreeType's 1/64 pixel.
    std::map<std::pair<std::string, long>, std::unique_ptr<FontFace>> _faces;
};

} // namespace cocos2d
