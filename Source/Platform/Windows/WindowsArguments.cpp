#ifdef _WIN32

#include "Platform/Windows/WindowsArguments.h"

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>

namespace {

char* CopyText(const char* text)
{
    const size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy != nullptr)
    {
        std::memcpy(copy, text, size);
    }
    return copy;
}

// The runtime's conversion of wide text; its buffer of (wide length + 1) bytes is never overrun,
// and a character the conversion cannot write ends the text early instead.
char* NarrowCopy(LPCWSTR wide)
{
    const size_t size = std::wcslen(wide) + 1;
    char* narrow = static_cast<char*>(std::malloc(size));
    if (narrow == nullptr)
    {
        return nullptr;
    }
    if (std::snprintf(narrow, size, "%ls", wide) < 0)
    {
        narrow[0] = '\0';
    }
    return narrow;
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
    char** argv = static_cast<char**>(std::calloc(static_cast<size_t>(*argc) + 1, sizeof(char*)));
    if (argv == nullptr)
    {
        LocalFree(wide);
        *argc = 0;
        return nullptr;
    }
    argv[0] = CopyText("dummy");
    for (int i = 0; i < count; ++i)
    {
        argv[i + 1] = NarrowCopy(wide[i]);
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
    for (int i = 0; i <= argc; ++i)
    {
        std::free(argv[i]);
    }
    std::free(argv);
}

#endif
