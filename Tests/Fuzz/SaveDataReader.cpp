// Feeds arbitrary bytes to the save-file reader. Besides not crashing or hanging, whatever the
// reader keeps must survive a save: writing the tree and reading it back gives the same text, and
// that text gives no name twice (which the reader reports as a damaged file).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SaveData/SaveDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    CSaveData tree;
    std::string twice;
    CSaveDataFile::ReadText(&bytes[0], bytes.size(), tree, &twice);
    const std::string written = CSaveDataFile::WriteText(tree);

    std::string again = written;
    CSaveData reread;
    std::string rereadTwice;
    CSaveDataFile::ReadText(&again[0], again.size(), reread, &rereadTwice);
    if (CSaveDataFile::WriteText(reread) != written || !rereadTwice.empty())
    {
        std::abort();
    }

    // The save copies the tree before writing it.
    CSaveData copy(tree);
    if (CSaveDataFile::WriteText(copy) != written)
    {
        std::abort();
    }
    return 0;
}
