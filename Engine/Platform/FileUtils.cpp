#include "Platform/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "Platform/SystemFiles.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include "Platform/Windows/WindowsText.h"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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
    if (wantDirectory)
    {
        return SystemFiles::isDirectory(path);
    }
#ifdef _WIN32
    return SystemFiles::isFile(path);
#else
    // Whatever stands under the name but a folder is found, a FIFO or a link to nothing too, so
    // that its reader refuses it and says what it is rather than calling it missing.
    struct stat link;
    return !path.empty() && lstat(path.c_str(), &link) == 0 && !SystemFiles::isDirectory(path);
#endif
}

std::string describeSize(std::uint64_t size, const FileUtils::Kind& kind)
{
    return "it is " + std::to_string(size) + " bytes long, far more than any " + kind.name;
}

#ifndef _WIN32
// Why an opened path is not read as a file: empty for a plain file.
std::string describeStrangeFile(const struct stat& status)
{
    if (S_ISDIR(status.st_mode))
    {
        return "it is a folder";
    }
    if (S_ISFIFO(status.st_mode))
    {
        return "it is a FIFO, not a file";
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
    {
        return "it is a device, not a file";
    }
    if (S_ISSOCK(status.st_mode))
    {
        return "it is a socket, not a file";
    }
    if (!S_ISREG(status.st_mode))
    {
        return "it is not a plain file";
    }
    return std::string();
}
#endif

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

std::FILE* FileUtils::openToRead(const std::string& fullPath, const Kind& kind, std::string& fault)
{
    fault.clear();
#ifdef _WIN32
    const int file = _wopen(NarrowToWide(fullPath, CP_UTF8).c_str(), _O_RDONLY | _O_BINARY);
    if (file < 0)
    {
        const int error = errno;
        struct _stat64 status;
        if (_wstat64(NarrowToWide(fullPath, CP_UTF8).c_str(), &status) == 0 && (status.st_mode & _S_IFDIR) != 0)
        {
            fault = "it is a folder";
        }
        else if (error != ENOENT)
        {
            fault = std::string("it cannot be opened (") + std::strerror(error) + ")";
        }
        return nullptr;
    }
    struct _stat64 status;
    if (_fstat64(file, &status) != 0 || (status.st_mode & _S_IFREG) == 0)
    {
        fault = "it is not a plain file";
    }
    else if (static_cast<std::uint64_t>(status.st_size) > kind.limit)
    {
        fault = describeSize(static_cast<std::uint64_t>(status.st_size), kind);
    }
    std::FILE* stream = fault.empty() ? _fdopen(file, "rb") : nullptr;
    if (stream == nullptr)
    {
        _close(file);
    }
    return stream;
#else
    const int file = open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
    {
        const int error = errno;
        struct stat status;
        if (error == ELOOP)
        {
            fault = "it is a link that leads round in a circle";
        }
        else if (error == ENOENT && lstat(fullPath.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        {
            fault = "it is a link to a file that is not there";
        }
        else if (error != ENOENT)
        {
            // A socket cannot be opened at all: what stands there is said rather than the error's text.
            fault = stat(fullPath.c_str(), &status) == 0 ? describeStrangeFile(status) : std::string();
            if (fault.empty())
            {
                fault = std::string("it cannot be opened (") + std::strerror(error) + ")";
            }
        }
        return nullptr;
    }
    struct stat status;
    if (fstat(file, &status) != 0)
    {
        fault = std::string("it cannot be read (") + std::strerror(errno) + ")";
    }
    else
    {
        fault = describeStrangeFile(status);
        if (fault.empty() && static_cast<std::uint64_t>(status.st_size) > kind.limit)
        {
            fault = describeSize(static_cast<std::uint64_t>(status.st_size), kind);
        }
    }
    // A plain file reads as it would have blocking; the stream is left as a stream is normally.
    std::FILE* stream = nullptr;
    if (fault.empty() && fcntl(file, F_SETFL, fcntl(file, F_GETFL) & ~O_NONBLOCK) == 0)
    {
        stream = fdopen(file, "rb");
    }
    if (stream == nullptr)
    {
        if (fault.empty())
        {
            fault = std::string("it cannot be read (") + std::strerror(errno) + ")";
        }
        close(file);
    }
    return stream;
#endif
}

bool FileUtils::readFile(const std::string& fullPath, const Kind& kind, std::string& bytes, std::string& fault)
{
    bytes.clear();
    std::FILE* file = openToRead(fullPath, kind, fault);
    if (file == nullptr)
    {
        return false;
    }
    // Room for the whole file at once: grown block by block, a file of a few megabytes was copied
    // over several times.
    if (std::fseek(file, 0, SEEK_END) == 0)
    {
        const long size = std::ftell(file);
        bytes.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(size > 0 ? size : 0, kind.limit)));
        std::rewind(file);
    }
    // Read to the end, never past the bound: a file that grows while it is read stops there.
    char block[65536];
    std::size_t count;
    while (bytes.size() <= kind.limit && (count = std::fread(block, 1, sizeof(block), file)) > 0)
    {
        bytes.append(block, count);
    }
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed)
    {
        fault = std::string("it cannot be read (") + std::strerror(error) + ")";
    }
    else if (bytes.size() > kind.limit)
    {
        fault = describeSize(bytes.size(), kind);
    }
    if (!fault.empty())
    {
        bytes.clear();
        return false;
    }
    return true;
}

std::string FileUtils::getStringFromFile(const std::string& filename, const Kind& kind, std::string* fault) const
{
    std::string bytes;
    std::string why;
    const std::string path = fullPathForFilename(filename);
    if (!path.empty())
    {
        readFile(path, kind, bytes, why);
    }
    if (fault != nullptr)
    {
        *fault = why;
    }
    return bytes;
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
