// Build step: enciphers the plain CSV text table into the resource the game reads, with the
// same key and the same byte step as the save files, so the two can never disagree.
// Usage: EncipherTable <table.csv> <Localization.dat>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Utils/MiscTools.h"
#include "Utils/Utils.h"

namespace
{
bool ReadFile(const char* path, std::string& bytes)
{
    std::ifstream input(path, std::ios::binary);
    if (!input)
    {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    return !input.bad();
}

bool WriteFile(const char* path, const std::string& bytes)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty())
    {
        std::filesystem::create_directories(folder, error);
    }
    std::ofstream output(path, std::ios::binary | std::ios::trunc);
    output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    output.close();
    return !output.fail();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <table.csv> <Localization.dat>\n", argv[0]);
        return 2;
    }
    std::string bytes;
    if (!ReadFile(argv[1], bytes))
    {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (size_t index = 0; index < bytes.size(); ++index)
    {
        bytes[index] = TextTools::EncryptCharacter(
            bytes[index], TextTools::TextEncryptionKey[index % TextTools::TextEncryptionKeyLength]);
    }
    if (!WriteFile(argv[2], bytes))
    {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
