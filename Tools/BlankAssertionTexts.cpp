// Build step of the Windows program: blanks, in the stripped Galdmere.exe, the texts of the
// assertions that the toolchain's threads library brings along. Debian builds winpthreads with its
// assertions, and each keeps the path of its source file in the folder the library was built in,
// the condition it checks and its message's format, which the program would carry to every
// player. The library's constants hold them together, the path first and the format last; they
// are overwritten with zero bytes, the same length, so nothing else in the program moves. An
// assertion that never fails never reads them.
// Usage: BlankAssertionTexts <program.exe>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace
{
// Where the toolchain's libraries were built, as their paths name it.
const std::string kBuildPath = "./mingw-w64-libraries/";
const std::string kFormat = "Assertion failed";
// The condition between the path and the format is one line of code.
const size_t kMostBetween = 512;
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: BlankAssertionTexts <program.exe>\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof())
    {
        std::fprintf(stderr, "BlankAssertionTexts: cannot read %s\n", argv[1]);
        return 1;
    }
    in.close();
    int blanked = 0;
    for (size_t at = bytes.find(kBuildPath); at != std::string::npos; at = bytes.find(kBuildPath, at))
    {
        size_t end = bytes.find('\0', at);
        const size_t format = bytes.find(kFormat, end);
        if (format != std::string::npos && format - end <= kMostBetween)
        {
            end = bytes.find('\0', format);
        }
        end = end == std::string::npos ? bytes.size() : end;
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(end), '\0');
        ++blanked;
        at = end;
    }
    if (blanked == 0)
    {
        return 0;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
    {
        std::fprintf(stderr, "BlankAssertionTexts: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
