#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

namespace cocos2d {

// Resource lookup and the few file operations the game needs. Relative names
// are looked up in the search paths, in order, then in the resource root.
class FileUtils
{
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    // The resource root, always ending in "/". Defaults to the "Resources"
    // folder beside the executable.
    const std::string& getDefaultResourceRootPath() const { return _defaultResRootPath; }
    void setDefaultResourceRootPath(const std::string& path);

    // Relative entries are taken below the resource root at lookup time, so
    // the order of setting the root and the paths does not matter.
    void setSearchPaths(const std::vector<std::string>& searchPaths);
    void addSearchPath(const std::string& path, bool front = false);
    // The resolved folders in lookup order, each ending in "/"; the resource
    // root is the last one.
    std::vector<std::string> getSearchPaths() const;
    // The same folders as one line of text, for messages that say where a file was looked for.
    std::string describeSearchPaths() const;
    // Changes whenever a name may resolve differently: the search paths or the root changed, or a
    // file was written, removed or renamed through FileUtils.
    unsigned long getSearchGeneration() const { return _searchGeneration; }

    // The full path of an existing file, or empty when no search path has it.
    // An absolute name is returned unchanged when the file exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    bool isAbsolutePath(const std::string& path) const;

    // The per-user folder for saves, ending in "/"; created on first use.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& writablePath);
    // The per-user folder for an environment, without touching the disk.
    // configHome and home may be null (unset).
    static std::string writablePathFor(const char* configHome, const char* home,
                                       const std::string& executableName);
    // The executable's file name, without its folder.
    static std::string getExecutableName();
    // The folder holding the executable, ending in "/".
    static std::string getExecutableDirectory();

    // Creates the folder and every missing parent; true when it exists after.
    bool createDirectory(const std::string& dirPath);
    bool removeFile(const std::string& filepath);
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath);
    bool renameFile(const std::string& dirPath, const std::string& oldName, const std::string& newName);

    // What the game reads of one kind of file: its name for a line ("save", "picture") and the
    // most bytes any file of it may hold.
    struct Kind
    {
        const char* name;
        std::uint64_t limit;
    };
    // The one way the game opens a file to read: without waiting (opening a FIFO would wait for a
    // writer), and only a plain file no larger than its kind's bound, as a FIFO or a device would
    // never end and a huge file would stall the game. Null otherwise, `fault` then saying why in a
    // few words for a line ("it is a FIFO, not a file"), or left empty when nothing is there.
    static std::FILE* openToRead(const std::string& fullPath, const Kind& kind, std::string& fault);
    // The whole file through openToRead into `bytes`, never more than the bound (a file that grows
    // while it is read stops there); false when it is not read, `fault` as there.
    static bool readFile(const std::string& fullPath, const Kind& kind, std::string& bytes, std::string& fault);

    // The whole file, byte for byte, looked up by name; empty when it is missing or not read,
    // `fault` (when given) then saying why as readFile does.
    std::string getStringFromFile(const std::string& filename, const Kind& kind, std::string* fault = nullptr) const;
    bool writeStringToFile(const std::string& data, const std::string& fullPath);

private:
    FileUtils();

    void searchChanged();
    std::string resolveSearchPath(const std::string& searchPath) const;
    std::string findInSearchPaths(const std::string& name, bool wantDirectory) const;

    std::string _defaultResRootPath;
    std::vector<std::string> _searchPaths;
    // Relative names already found, with their full paths (see fullPathForFilename).
    mutable std::unordered_map<std::string, std::string> _foundPaths;
    unsigned long _searchGeneration = 0;
    mutable std::string _writablePath;
};

} // namespace cocos2d
