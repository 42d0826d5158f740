#ifndef _WIN32

#include "Utils/PlatformFileUtils.h"

#include <dirent.h>

#include <algorithm>

#include "Utils/MiscTools.h"

namespace PlatformFileUtils
{
void FindAllFiles(std::vector<std::string>& names, const std::string& folder, const std::string& extension)
{
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr)
    {
        return;
    }
    while (const dirent* entry = readdir(directory))
    {
        // Only what the file system reports as a file or a link; unknown types are skipped.
        if (entry->d_type != DT_REG && entry->d_type != DT_LNK)
        {
            continue;
        }
        const std::string name = entry->d_name;
        if (GetExtension(name) == extension)
        {
            names.push_back(name);
        }
    }
    closedir(directory);
    std::sort(names.begin(), names.end());
}
} // namespace PlatformFileUtils

#endif
