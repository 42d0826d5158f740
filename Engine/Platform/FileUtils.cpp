#include "Platform/FileUtils.h"

#include <algorithm>

#include "Platform/SystemFiles.h"

#include <cstdio>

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
    return wantDirectory ? SystemFiles::isDirectory(path) : SystemFiles::isFile(path);
}

bool isSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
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

std::string FileUtils::describeSearchPaths() const
{
    // The folders that are there (the search order allows for more than a shipped folder has; with
    // none there, all of them), in the separators the player's system shows.
    std::vector<std::string> shown;
    for (const std::string& folder : getSearchPaths())
    {
        if (isDirectoryExist(folder))
        {
            shown.push_back(folder);
        }
    }
    if (shown.empty())
    {
        shown = getSearchPaths();
    }
    std::string text;
    for (std::string folder : shown)
    {
#ifdef _WIN32
        std::replace(folder.begin(), folder.end(), '/', '\\');
#endif
        text += (text.empty() ? "" : ", ") + folder;
    }
    return text;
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
    // Pictures are looked up again each time a sprite or a timeline frame names them, and a font
    // that a text asks for first under its bare name is missed as often: a name once looked up
    // keeps its path, or its miss, until the search paths change or a file is written, removed or
    // renamed through FileUtils. An absolute name is looked up each time.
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
    _foundPaths.emplace(filename, path);
    return path;
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    return !fullPathForFilename(filename).empty();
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
    std::string path = SystemFiles::executablePath();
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
    std::string path = SystemFiles::executablePath();
    return path.empty() ? std::string("./") : path.substr(0, path.find_last_of('/') + 1);
}

std::string FileUtils::getWritablePath() const
{
    if (_writablePath.empty())
    {
#ifdef _WIN32
        const std::string localData = SystemFiles::localAppDataFolder();
        _writablePath = withTrailingSlash(localData.empty() ? std::string(".") : localData) + getExecutableName() + "/";
#else
        const std::string configHome = SystemFiles::environment("XDG_CONFIG_HOME");
        const std::string home = SystemFiles::environment("HOME");
        _writablePath = writablePathFor(configHome.c_str(), home.c_str(), getExecutableName());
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
        if (!statIs(level, true) && !SystemFiles::makeDirectory(level))
        {
            return false;
        }
    }
    if (!statIs(dirPath, true) && !SystemFiles::makeDirectory(dirPath))
    {
        return false;
    }
    return statIs(dirPath, true);
}

bool FileUtils::removeFile(const std::string& filepath)
{
    searchChanged();
    return SystemFiles::remove(filepath);
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath)
{
    searchChanged();
    // Windows' C library refuses to rename over a file; this replaces it in one step on both.
    return SystemFiles::replace(oldFullPath, newFullPath);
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
    FILE* file = SystemFiles::open(path, "rb");
    if (file == nullptr)
    {
        return std::string();
    }
    // Read in one piece into a string of the file's size: grown chunk by chunk, a layout of a
    // few megabytes was copied over several times.
    std::string content;
    if (std::fseek(file, 0, SEEK_END) == 0)
    {
        const long size = std::ftell(file);
        if (size > 0 && std::fseek(file, 0, SEEK_SET) == 0)
        {
            content.resize(static_cast<size_t>(size));
            content.resize(std::fread(&content[0], 1, content.size(), file));
        }
        else
        {
            std::rewind(file);
        }
    }
    // The rest, should the file have grown meanwhile or not tell its size (a pipe).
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
    FILE* file = SystemFiles::open(fullPath, "wb");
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
