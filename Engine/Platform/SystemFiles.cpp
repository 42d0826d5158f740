/*
 * Carries out the file and environment calls on systems other than Windows, handing each path's
 * bytes unchanged to the C library and POSIX. Failures come back as false, a null file or an empty
 * result.
 */
#ifndef _WIN32

#include "Platform/SystemFiles.h"

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cocos2d {
namespace SystemFiles {

namespace {

// stat follows links, so a link to a file counts as a file and a broken link as nothing. Devices
// and pipes are neither kind.
bool statIs(const std::string& path, bool wantDirectory)
{
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0)
    {
        return false;
    }
    return wantDirectory ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

} // namespace

std::FILE* open(const std::string& path, const char* mode)
{
    return std::fopen(path.c_str(), mode);
}

bool remove(const std::string& path)
{
    return std::remove(path.c_str()) == 0;
}

bool rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool replace(const std::string& from, const std::string& to)
{
    // POSIX rename already replaces an existing file in one step, within one file system.
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool isFile(const std::string& path)
{
    return statIs(path, false);
}

bool isDirectory(const std::string& path)
{
    return statIs(path, true);
}

bool makeDirectory(const std::string& path)
{
    // A missing parent folder gives false. The process umask narrows the mode.
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

std::vector<std::string> listFiles(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr)
    {
        return names;
    }
    // Lets statIs see the whole path: "saves" and "saves/" both lead to "saves/a.txt".
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    while (const dirent* entry = readdir(directory))
    {
        // A link counts as what it points to; unknown types are asked about.
        const bool file = entry->d_type == DT_REG ||
                          ((entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) && statIs(prefix + entry->d_name, false));
        // "." and ".." are directories and drop out here with the other folders.
        if (file)
        {
            names.push_back(entry->d_name);
        }
    }
    closedir(directory);
    return names;
}

std::string executablePath()
{
    char buffer[4096];
    // readlink adds no terminator, so the string is built from the returned length; an error gives
    // -1 and so an empty path.
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

} // namespace SystemFiles
} // namespace cocos2d

#endif
