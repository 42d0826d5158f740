/*
 * Gives the tests one temporary writable folder and small helpers that fill, read and empty it. A
 * global test environment creates the folder before the first test and removes it after the last.
 * The path is kept in one string that the helpers put in front of file names, so they may be used
 * only once that environment has been set up.
 */
#include "SaveDataTestFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Platform/FileUtils.h"
#include "Utils/MiscTools.h"

namespace
{
std::string folder;

class CWritableFolderEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // A writable array and not a literal, because mkdtemp replaces the X's in place.
        char pattern[] = "/tmp/galdmere-savedata-XXXXXX";
        const char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        folder = std::string(made) + "/";
        cocos2d::FileUtils::getInstance()->setWritablePath(folder);
    }

    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }
};

// The initialiser registers the environment before main runs, and googletest then owns and deletes
// it.
const ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new CWritableFolderEnvironment());
} // namespace

namespace SaveDataTestFolder
{
const std::string& Path()
{
    return folder;
}

void Empty()
{
    // With an error code given, a missing folder makes the loop run zero times and does not throw.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        std::filesystem::remove_all(entry.path(), error);
    }
}

std::string Read(const std::string& fileName)
{
    std::ifstream file(folder + fileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Write(const std::string& fileName, const std::string& bytes)
{
    std::ofstream file(folder + fileName, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::string& fileName)
{
    return std::filesystem::exists(folder + fileName);
}

std::string Xor(std::string text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        // The key repeats after 40 characters, so character 40 uses entry 0 again.
        text[i] = static_cast<char>(text[i] ^ TextTools::TextEncryptionKey[i % 40]);
    }
    return text;
}
} // namespace SaveDataTestFolder
