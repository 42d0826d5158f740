#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

// A new folder under the temporary folder, named after `prefix`, for the rest of the test program:
// it is removed with what it holds when the program ends (the fixtures keep theirs for the whole
// run, so a folder per test would only be made again and again).
inline std::string ScratchFolder(const std::string& prefix)
{
    struct SMade
    {
        // A forked child (a bot game) ends too, but the folders are its parent's.
        pid_t owner = getpid();
        std::vector<std::string> folders;
        ~SMade()
        {
            if (getpid() != owner)
                return;
            for (const std::string& folder : folders)
            {
                std::error_code ignored;
                std::filesystem::remove_all(folder, ignored);
            }
        }
    };
    static SMade made;
    std::string path = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(path.data()) == nullptr)
    {
        path = (std::filesystem::temp_directory_path() / prefix).string();
        std::error_code ignored;
        std::filesystem::create_directories(path, ignored);
    }
    made.folders.push_back(path);
    return path;
}

// A scratch folder holding an empty file of each name, with a closing "/": the sounds a fixture's
// screens play, which the audio engine plays only when it finds them.
inline std::string ScratchSounds(const std::string& prefix, std::initializer_list<const char*> names)
{
    const std::string made = ScratchFolder(prefix);
    for (const char* name : names)
        std::ofstream(made + "/" + name).put('\0');
    return made + "/";
}
