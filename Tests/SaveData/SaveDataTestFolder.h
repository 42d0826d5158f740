#pragma once

// Every test of this program saves into one temporary writable folder, set before the first
// test so that the save manager (created once per process) takes its paths from it.

#include <string>

namespace SaveDataTestFolder
{
// The writable folder, ending in "/".
const std::string& Path();
// Removes every file of the folder.
void Empty();
// The whole file, or "" when it is missing.
std::string Read(const std::string& fileName);
void Write(const std::string& fileName, const std::string& bytes);
bool Exists(const std::string& fileName);
// The text enciphered (or deciphered) with the save files' key.
std::string Xor(std::string text);
} // namespace SaveDataTestFolder
