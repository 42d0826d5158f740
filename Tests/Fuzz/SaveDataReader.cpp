// Feeds arbitrary bytes to the save-file reader. Besides not crashing or hanging, whatever the
// reader keeps must survive a save: writing the tree and reading it back gives the same text, and
// the reader notes nothing in that text (a note marks a damaged file).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "SaveData/SaveDataFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    CSaveData tree;
    SaveReadNotes notes;
    CSaveDataFile::ReadText(&bytes[0], bytes.size(), tree, &notes);
    const std::string written = CSaveDataFile::WriteText(tree);

    std::string again = written;
    CSaveData reread;
    SaveReadNotes rereadNotes;
    CSaveDataFile::ReadText(&again[0], again.size(), reread, &rereadNotes);
    if (CSaveDataFile::WriteText(reread) != written || !rereadNotes.empty())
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
