/*
 * Turns a wide command line into a heap array of UTF-8 strings, and releases such an array. The
 * strings and the array come from the C heap and go back through free, while the system's split
 * list goes back through LocalFree on both ways out.
 */
#ifdef _WIN32

#include "Platform/Windows/WindowsArguments.h"

#include <shellapi.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "Platform/Windows/WindowsText.h"

namespace {

char* HeapCopy(const std::string& text)
{
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr)
    {
        std::memcpy(copy, text.c_str(), text.size() + 1);
    }
    return copy;
}

} // namespace

char** BuildArgumentVector(LPCWSTR commandLine, int* argc)
{
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(commandLine, &count);
    if (wide == nullptr)
    {
        count = 0;
    }
    *argc = count + 1;
    // One slot beyond argc holds the closing null: two arguments give argc 3 and four slots.
    char** argv = static_cast<char**>(std::calloc(static_cast<size_t>(*argc) + 1, sizeof(char*)));
    if (argv == nullptr)
    {
        LocalFree(wide);
        *argc = 0;
        return nullptr;
    }
    argv[0] = HeapCopy("dummy");
    for (int i = 0; i < count; ++i)
    {
        // UTF-8, as all text inside the program: an argument in any alphabet keeps its letters.
        std::string narrow;
        WideToNarrow(wide[i], CP_UTF8, narrow);
        argv[i + 1] = HeapCopy(narrow);
    }
    argv[*argc] = nullptr;
    LocalFree(wide);
    return argv;
}

void FreeArgumentVector(char** argv, int argc)
{
    if (argv == nullptr)
    {
        return;
    }
    // free accepts null, so the closing entry needs no test.
    for (int i = 0; i <= argc; ++i)
    {
        std::free(argv[i]);
    }
    std::free(argv);
}

#endif
