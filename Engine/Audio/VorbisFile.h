#pragma once

#include <string>

#include "Platform/FileUtils.h"

struct OggVorbis_File;

namespace cocos2d {
namespace experimental {

// Opens an Ogg Vorbis file for decoding through the program's own file call, so that a path in
// any alphabet opens on Windows too (the library's own opening is narrow). False, with nothing
// to clear, when the file is missing or no Ogg Vorbis file.
bool openVorbisFile(const std::string& path, OggVorbis_File* file);
// What openVorbisFile takes as a sound file (FileUtils::openToRead); it is played as it is read.
extern const FileUtils::Kind SoundFile;

} // namespace experimental
} // namespace cocos2d
