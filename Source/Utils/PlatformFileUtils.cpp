#include "Utils/PlatformFileUtils.h"

#include <algorithm>
#include <cctype>

#include "Platform/SystemFiles.h"

namespace PlatformFileUtils
{
namespace
{
// The name's text from its last "." on is `b`. Windows' file names ignore letter case, so
// "UPPER.SAV" is a save there as well.
bool HasExtension(const std::string& name, const std::string& b)
{
    const size_t dot = name.rfind('.');
    const std::string a = dot == std::string::npos ? std::string() : name.substr(dot);
#ifdef _WIN32
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
#else
    return a == b;
#endif
}
} // namespace

void FindAllFiles(std::vector<std::string>& names, const std::string& folder, const std::string& extension)
{
    if (!cocos2d::SystemFiles::isDirectory(folder))
    {
        return;
    }
    for (const std::string& name : cocos2d::SystemFiles::listFiles(folder))
    {
        if (HasExtension(name, extension))
        {
            names.push_back(name);
        }
    }
    // The same order on both systems, whatever order the file system delivers.
    std::sort(names.begin(), names.end());
}
} // namespace PlatformFileUtils
