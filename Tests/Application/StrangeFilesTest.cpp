#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Audio/AudioEngine.h"
#include "Audio/NullAudioBackend.h"
#include "Audio/VorbisFile.h"
#include "Platform/FileUtils.h"
#include "Renderer/TextureCache.h"
#include "SaveData/SaveDataFile.h"
#include "SaveData/SaveDataManager.h"
#include "Studio/CSLoader.h"
#include "Support/GameHarness.h"
#include "Support/Sanitized.h"
#include "Text/FontCache.h"

namespace
{

namespace fs = std::filesystem;

// A backend that opens what it is given to play, as the real ones do, without a sound device.
class OpeningBackend : public cocos2d::experimental::NullAudioBackend
{
public:
    bool play(int audioID, const std::string& fullPath, bool loop, float volume) override
    {
        OggVorbis_File file;
        if (!cocos2d::experimental::openVorbisFile(fullPath, &file))
            return false;
        ov_clear(&file);
        return NullAudioBackend::play(audioID, fullPath, loop, volume);
    }
};

struct SStrangeFile
{
    const char* name;
    void (*make)(const std::string& path);
    // What a line about it must say.
    const char* said;
};

void MakeSocket(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0) << path;
    close(fd);
}

const SStrangeFile StrangeFiles[] = {
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "it is a FIFO, not a file"},
    {"a socket", MakeSocket, "it is a socket, not a file"},
    {"a folder", [](const std::string& p) { fs::create_directory(p); }, "a folder"},
    {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, "it is a device, not a file"},
    {"a link to nothing", [](const std::string& p) { fs::create_symlink(p + ".gone", p); },
     "it is a link to a file that is not there"},
    {"a link round in a circle", [](const std::string& p) { fs::create_symlink(p, p); },
     "it is a link that leads round in a circle"},
    {"a file of 300 MB",
     [](const std::string& p) {
         std::ofstream(p, std::ios::binary).put('x');
         fs::resize_file(p, 300u * 1024u * 1024u);
     },
     "bytes long, far more than any"},
};

using MakeFile = void (*)(const std::string& path);

// One way the game reads a file: the strange file made where it reads, in a folder of its own,
// and read, printing what the game prints of it.
struct SReader
{
    const char* name;
    // A resource looked up by name takes a folder of that name for no file (a folder is not what
    // a name of a file finds), and says what it says of a missing one, if anything.
    bool byName;
    void (*read)(const std::string& folder, MakeFile make);
};

const SReader Readers[] = {
    {"text table", false,
     [](const std::string&, MakeFile make) {
         CGameHarness harness({"Galdmere", "--nosound"});
         // The run's folder links to the built table: a folder of its own takes its place.
         const std::string folder = harness.GetResourceRoot() + "Localization";
         fs::remove(folder);
         fs::create_directories(folder);
         make(folder + "/Localization.dat");
         harness.Launch(3);
     }},
    {"layout", true,
     [](const std::string& folder, MakeFile make) {
         make(folder + "Strange.csb");
         cocos2d::CSLoader::createNode(folder + "Strange.csb");
     }},
    {"picture", true,
     [](const std::string& folder, MakeFile make) {
         make(folder + "Strange.png");
         cocos2d::TextureCache cache;
         cache.addImage(folder + "Strange.png");
     }},
    {"sound", true,
     [](const std::string& folder, MakeFile make) {
         make(folder + "Strange.ogg");
         cocos2d::experimental::AudioEngine::setBackend(new OpeningBackend());
         cocos2d::experimental::AudioEngine::play2d(folder + "Strange.ogg", false, 1.0f);
     }},
    {"font", true,
     [](const std::string& folder, MakeFile make) {
         make(folder + "Strange.ttf");
         cocos2d::FontCache::getInstance()->getFace(folder + "Strange.ttf", 20.0f);
     }},
    {"save", false,
     [](const std::string& folder, MakeFile make) {
         // The save's fault is what the start tells of it.
         make(folder + "Progress.sav");
         CSaveDataFile file("Progress");
         file.Load(folder + "Progress.sav");
         std::printf("%s\n", file.GetFault().c_str());
     }},
    {"settings", false,
     [](const std::string& folder, MakeFile make) {
         make(folder + "config.sav");
         cocos2d::FileUtils::getInstance()->setWritablePath(folder);
         CSaveDataManager::GetInstance()->Init();
     }},
};

enum EOutcome
{
    TOLD,
    TOLD_OTHERWISE,
    SILENT,
    HUNG,
    CRASHED,
};
const char* const OutcomeNames[] = {"told what it is", "told otherwise", "silent", "hung", "crashed"};

// The reading in a process of its own, as a start of the game is: one that waits for ever is
// stopped by its alarm and one that reads without end by its memory bound, and counted so.
EOutcome ReadInChild(const SReader& reader, const SStrangeFile& strange, const std::string& folder, std::string& printed)
{
    const std::string output = folder + "printed.txt";
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child == 0)
    {
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        alarm(20);
        // The sanitizers reserve their shadow memory beyond any such bound.
        if (!SANITIZED_BUILD)
        {
            const rlimit memory = {2ul << 30, 2ul << 30};
            setrlimit(RLIMIT_AS, &memory);
        }
        reader.read(folder, strange.make);
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::ifstream in(output, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    printed = text.str();
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? HUNG : CRASHED;
    if (printed.find(strange.said) != std::string::npos)
        return TOLD;
    return printed.find("Strange") != std::string::npos || printed.find("Localization.dat") != std::string::npos ||
                   printed.find(".sav") != std::string::npos
               ? TOLD_OTHERWISE
               : SILENT;
}

// Every reader of the game's files refuses what is no plain file of its kind's size at once, and
// says what it is: none waits for a FIFO's writer, reads a device without end, or calls a socket
// missing. The table of outcomes is printed.
TEST(StrangeFiles, EveryReaderRefusesAndTellsEveryStrangeFile)
{
    int counts[5] = {};
    std::string table;
    for (const SReader& reader : Readers)
    {
        for (const SStrangeFile& strange : StrangeFiles)
        {
            char pattern[] = "/tmp/strange-files-XXXXXX";
            ASSERT_NE(mkdtemp(pattern), nullptr);
            const std::string folder = std::string(pattern) + "/";
            std::string printed;
            const EOutcome outcome = ReadInChild(reader, strange, folder, printed);
            ++counts[outcome];
            table += std::string("  ") + reader.name + ", " + strange.name + ": " + OutcomeNames[outcome] + "\n";
            if (reader.byName && std::string(strange.name) == "a folder")
                EXPECT_LE(outcome, SILENT) << reader.name << ", " << strange.name << ": " << printed;
            else
                EXPECT_EQ(outcome, TOLD) << reader.name << ", " << strange.name << ": " << printed;
            fs::remove_all(folder);
        }
    }
    std::printf("Strange files by reader:\n%s", table.c_str());
    for (int outcome = TOLD; outcome <= CRASHED; ++outcome)
        std::printf("%s: %d\n", OutcomeNames[outcome], counts[outcome]);
}

} // namespace
