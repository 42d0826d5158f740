#include "Platform/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#ifdef _WIN32
#include <direct.h>
#include <windows.h>
#endif

namespace cocos2d {

namespace {

std::string withTrailingSlash(const std::string& path)
{
    if (path.empty() || path.back() == '/')
    {
        return path;
    }
    return path + "/";
}

bool statIs(const std::string& path, bool wantDirectory)
{
    struct stat info;
    if (path.empty() || stat(path.c_str(), &info) != 0)
    {
        return false;
    }
    return wantDirectory ? S_ISDIR(info.st_mode) : S_ISREG(info.st_mode);
}

bool makeOneDirectory(const std::string& path)
{
#ifdef _WIN32
    int result = _mkdir(path.c_str());
#else
    int result = mkdir(path.c_str(), 0755);
#endif
    return result == 0 || errno == EEXIST;
}

bool isSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

// The running program's full path, empty when the system does not say.
std::string executablePath()
{
#ifdef _WIN32
    char buffer[MAX_PATH];
    DWORD length = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
    {
        return std::string();
    }
    std::string path(buffer, length);
    for (char& c : path)
    {
        c = c == '\\' ? '/' : c;
    }
    return path;
#else
    char buffer[4096];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
#endif
}

FileUtils* s_fileUtils = nullptr;

} // namespace

FileUtils* FileUtils::getInstance()
{
    if (s_fileUtils == nullptr)
    {
        s_fileUtils = new FileUtils();
    }
    return s_fileUtils;
}

void FileUtils::destroyInstance()
{
    delete s_fileUtils;
    s_fileUtils = nullptr;
}

FileUtils::FileUtils() : _defaultResRootPath(getExecutableDirectory() + "Resources/") {}

void FileUtils::setDefaultResourceRootPath(const std::string& path)
{
    _defaultResRootPath = withTrailingSlash(path);
    searchChanged();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths)
{
    _searchPaths = searchPaths;
    searchChanged();
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    if (front)
    {
        _searchPaths.insert(_searchPaths.begin(), path);
    }
    else
    {
        _searchPaths.push_back(path);
    }
    searchChanged();
}

void FileUtils::searchChanged()
{
    _foundPaths.clear();
    ++_searchGeneration;
}

std::string FileUtils::resolveSearchPath(const std::string& searchPath) const
{
    if (isAbsolutePath(searchPath))
    {
        return withTrailingSlash(searchPath);
    }
    return withTrailingSlash(_defaultResRootPath + searchPath);
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::vector<std::string> resolved;
    for (const std::string& path : _searchPaths)
    {
        resolved.push_back(resolveSearchPath(path));
    }
    resolved.push_back(_defaultResRootPath);
    return resolved;
}

std::string FileUtils::findInSearchPaths(const std::string& name, bool wantDirectory) const
{
    if (name.empty())
    {
        return std::string();
    }
    if (isAbsolutePath(name))
    {
        return statIs(name, wantDirectory) ? name : std::string();
    }
    for (const std::string& folder : getSearchPaths())
    {
        std::string candidate = folder + name;
        if (statIs(candidate, wantDirectory))
        {
            return candidate;
        }
    }
    return std::string();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    // Pictures are looked up again each time a sprite or a timeline frame names them; a name once
    // found keeps its path until the search paths change or a file is written, removed or renamed
    // through FileUtils. A miss is looked up again (the file may
    // appear), and so is an absolute name.
    if (isAbsolutePath(filename))
    {
        return findInSearchPaths(filename, false);
    }
    auto known = _foundPaths.find(filename);
    if (known != _foundPaths.end())
    {
        return known->second;
    }
    std::string path = findInSearchPaths(filename, false);
    if (!path.empty())
    {
        _foundPaths.emplace(filename, path);
    }
    return path;
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    return !findInSearchPaths(filename, false).empty();
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const
{
    return !findInSearchPaths(dirPath, true).empty();
}

bool FileUtils::isAbsolutePath(const std::string& path) const
{
#ifdef _WIN32
    if (path.size() >= 2 && path[1] == ':')
    {
        return true;
    }
    if (!path.empty() && path[0] == '\\')
    {
        return true;
    }
#endif
    return !path.empty() && path[0] == '/';
}

std::string FileUtils::writablePathFor(const char* configHome, const char* home,
                                       const std::string& executableName)
{
    std::string base;
    if (isSet(configHome))
    {
        base = configHome;
    }
    else
    {
        // No home at all leaves a relative ".config" below the working folder
        // rather than one at the file-system root.
        base = std::string(isSet(home) ? home : ".") + "/.config";
    }
    return withTrailingSlash(base) + executableName + "/";
}

std::string FileUtils::getExecutableName()
{
    std::string path = executablePath();
    std::string name = path.empty() ? std::string("Galdmere") : path.substr(path.find_last_of('/') + 1);
#ifdef _WIN32
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".exe") == 0)
    {
        name.erase(name.size() - 4);
    }
#endif
    return name;
}

std::string FileUtils::getExecutableDirectory()
{
    std::string path = executablePath();
    return path.empty() ? std::string("./") : path.substr(0, path.find_last_of('/') + 1);
}

std::string FileUtils::getWritablePath() const
{
    if (_writablePath.empty())
    {
#ifdef _WIN32
        _writablePath = withTrailingSlash(std::string(getenv("LOCALAPPDATA") ? getenv("LOCALAPPDATA") : "."))
                      + getExecutableName() + "/";
#else
        _writablePath = writablePathFor(getenv("XDG_CONFIG_HOME"), getenv("HOME"), getExecutableName());
#endif
        // Saves are written straight into it, so it has to exist.
        const_cast<FileUtils*>(this)->createDirectory(_writablePath);
    }
    return _writablePath;
}

void FileUtils::setWritablePath(const std::string& writablePath)
{
    _writablePath = withTrailingSlash(writablePath);
}

bool FileUtils::createDirectory(const std::string& dirPath)
{
    if (dirPath.empty())
    {
        return false;
    }
    // Walk the path and create each missing level in turn.
    for (size_t slash = dirPath.find('/', 1); slash != std::string::npos; slash = dirPath.find('/', slash + 1))
    {
        std::string level = dirPath.substr(0, slash);
        if (!statIs(level, true) && !makeOneDirectory(level))
        {
            return false;
        }
    }
    if (!statIs(dirPath, true) && !makeOneDirectory(dirPath))
    {
        return false;
    }
    return statIs(dirPath, true);
}

bool FileUtils::removeFile(const std::string& filepath)
{
    searchChanged();
    return std::remove(filepath.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath)
{
    searchChanged();
#ifdef _WIN32
    // The C library's rename refuses to replace a file there; this replaces it in one step.
    return MoveFileExA(oldFullPath.c_str(), newFullPath.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return std::rename(oldFullPath.c_str(), newFullPath.c_str()) == 0;
#endif
}

bool FileUtils::renameFile(const std::string& dirPath, const std::string& oldName, const std::string& newName)
{
    std::string folder = withTrailingSlash(dirPath);
    return renameFile(folder + oldName, folder + newName);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::string path = fullPathForFilename(filename);
    if (path.empty())
    {
        return std::string();
    }
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
    {
        return std::string();
    }
    std::string content;
    char buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof(buffer), file)) > 0)
    {
        content.append(buffer, count);
    }
    std::fclose(file);
    return content;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath)
{
    searchChanged();
    FILE* file = std::fopen(fullPath.c_str(), "wb");
    if (file == nullptr)
    {
        return false;
    }
    bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // A failed close can mean the data never reached the disk.
    bool closed = std::fclose(file) == 0;
    return written && closed;
}

} // namespace cocos2d
