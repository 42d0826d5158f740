#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace cocos2d {

// The program's few calls into the file system and the environment. Every path and value is UTF-8
// text, on both systems: on Windows these go through the system's wide calls, so a folder or a
// user name in any alphabet works whatever the code page.
namespace SystemFiles {

// As std::fopen.
std::FILE* open(const std::string& path, const char* mode);
bool remove(const std::string& path);
// As std::rename; on Windows an existing target is not replaced.
bool rename(const std::string& from, const std::string& to);
// Renames over an existing target in one step.
bool replace(const std::string& from, const std::string& to);
bool isFile(const std::string& path);
bool isDirectory(const std::string& path);
// One level; true when it was made or was there already.
bool makeDirectory(const std::string& path);
// The names of the plain files directly in a folder, in no set order.
std::vector<std::string> listFiles(const std::string& folder);
// The running program's full path with "/" between its parts; empty when the system does not say.
std::string executablePath();
// The variable's value; empty when it is unset.
std::string environment(const char* name);
#ifdef _WIN32
// The user's local application-data folder, with "/" between its parts: LOCALAPPDATA, else the
// system's known folder; empty when neither says.
std::string localAppDataFolder();
#endif

} // namespace SystemFiles
} // namespace cocos2d
