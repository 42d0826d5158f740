#pragma once

#include <string>

// Writes a sine tone as an Ogg Vorbis file, so that the tests need no sound files of their own.
bool writeSineOgg(const std::string& path, float seconds, int channels, int rate = 44100, float frequency = 440.0f);
