// The real program on a display, played as a person plays it: real pointer clicks (xdotool) from
// the main menu through the options (whose audio tab says that the program, given no sound output,
// has none; the music is muted and the settings saved), Play and the opening texts into the first
// fight, where a skill button, found from its widget's rectangle in the game's own layouts, is
// pressed and the fight answers. The program's screenshots (the Print key) are kept in the test's folder and
// read back to see that each screen shows its controls. The program's printed lines are read as
// they come, which only works while its output is not held back in a buffer.
//
// The Windows program is played the same way under wine64 when the test command names its folder
// (GALDMERE_WINDOWS_RELEASE, with GALDMERE_WINE64 and WINEPREFIX): a copy of the folder that a
// player gets, in a folder and under a name with Polish letters, for a user whose folder's name
// has them too; its settings are saved there and read again by a second start. The main menu's music is measured on both systems, through an output that writes
// a file (OpenAL Soft's wave writer on Linux, an ALSA file output behind Wine's sound on Windows).
#include "Support/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace cocos2d;

namespace
{

namespace fs = std::filesystem;

const Size kDesign(1920.0f, 1080.0f);

// "Gra Żółć" and "Użytkownik Żółć": a folder, and a user, named with letters outside the Western code page.
const char* const kPolishName = "Gra \xc5\xbb\xc3\xb3\xc5\x82\xc4\x87";
const char* const kPolishUser = "U\xc5\xbc" "ytkownik \xc5\xbb\xc3\xb3\xc5\x82\xc4\x87";

// With the art's package the controls wear its button and frame pictures; without it the build
// leaves those clear and the layouts' plain faces show. Either way, as the screenshots show them.
const bool kArt = fs::exists("/usr/share/games/wesnoth/1.16/images/buttons/large-button.png");
const Color4B kButtonFill = kArt ? Color4B(3, 30, 47, 255) : Color4B(72, 58, 42, 255);
const Color4B kConfirmFill = kArt ? Color4B(3, 22, 35, 255) : Color4B(44, 86, 52, 255);
const Color4B kPopupFill = kArt ? Color4B(16, 22, 35, 255) : Color4B(38, 33, 29, 255);
const Color4B kSkillButtonFill = kArt ? Color4B(2, 22, 35, 255) : Color4B(70, 56, 40, 255);

std::string Output(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            output += buffer;
        pclose(pipe);
    }
    return output;
}

// The program, started with its output on a pipe that is read line by line while it runs.
class CProgram
{
public:
    // The command and its arguments, with these variables set for it.
    bool Start(const std::vector<std::string>& command, const std::vector<std::pair<std::string, std::string>>& environment)
    {
        int fds[2];
        if (command.empty() || pipe(fds) != 0)
            return false;
        std::vector<char*> argv;
        for (const std::string& argument : command)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        _pid = fork();
        if (_pid == 0)
        {
            dup2(fds[1], STDOUT_FILENO);
            dup2(fds[1], STDERR_FILENO);
            close(fds[0]);
            close(fds[1]);
            for (const auto& variable : environment)
                setenv(variable.first.c_str(), variable.second.c_str(), 1);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(fds[1]);
        _out = fds[0];
        _pending.clear();
        fcntl(_out, F_SETFL, O_NONBLOCK);
        return _pid > 0;
    }

    ~CProgram() { Stop(); }

    void Stop()
    {
        if (_pid > 0)
        {
            kill(_pid, SIGTERM);
            int status = 0;
            for (int i = 0; i < 50 && waitpid(_pid, &status, WNOHANG) == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (waitpid(_pid, &status, WNOHANG) == 0)
            {
                kill(_pid, SIGKILL);
                waitpid(_pid, &status, 0);
            }
            _pid = -1;
        }
        if (_out >= 0)
        {
            close(_out);
            _out = -1;
        }
    }

    // The next printed line that contains `part`, waiting at most `seconds`; empty when none came.
    std::string WaitForLine(const std::string& part, double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end)
        {
            size_t newline;
            while ((newline = _pending.find('\n')) != std::string::npos)
            {
                const std::string line = _pending.substr(0, newline);
                _pending.erase(0, newline + 1);
                _printed += line + "\n";
                if (line.find(part) != std::string::npos)
                    return line;
            }
            pollfd wait = {_out, POLLIN, 0};
            poll(&wait, 1, 100);
            char buffer[512];
            const ssize_t got = read(_out, buffer, sizeof buffer);
            if (got > 0)
                _pending.append(buffer, static_cast<size_t>(got));
        }
        return std::string();
    }

    const std::string& Printed() const { return _printed; }

    // The exit status once the program has ended by itself within `seconds` (its remaining lines
    // read), -1 while it still runs.
    int WaitForExit(double seconds)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        int status = 0;
        while (_pid > 0 && waitpid(_pid, &status, WNOHANG) == 0)
        {
            if (std::chrono::steady_clock::now() >= end)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        _pid = -1;
        WaitForLine("\x01", 0.5);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    // The processor time (user and system) that the program's own process has taken, in seconds;
    // under Wine that process is the Windows program itself, which Wine's loader becomes.
    double ProcessSeconds() const { return ProcessorSeconds(_pid); }

    pid_t Pid() const { return _pid; }

    // The processor time (user and system) that a process has taken, in seconds; 0 when it is gone.
    static double ProcessorSeconds(pid_t pid)
    {
        std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
        const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The fields after the command's name, which stands in parentheses and may hold spaces:
        // the state is the third field, user and system time the fourteenth and fifteenth.
        const size_t name = stat.rfind(')');
        if (name == std::string::npos)
            return 0.0;
        std::istringstream fields(stat.substr(name + 1));
        std::string field;
        double ticks = 0.0;
        for (int i = 3; i <= 15 && fields >> field; ++i)
            ticks += i >= 14 ? std::atof(field.c_str()) : 0.0;
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t _pid = -1;
    int _out = -1;
    std::string _pending;
    std::string _printed;
};

class WindowPlayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GALDMERE_SKIP_WITHOUT_DISPLAY();
        if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "xdotool is not installed";
#if !defined(GALDMERE_PROGRAM)
        GTEST_SKIP() << "built without the program's path";
#else
        _programPath = GALDMERE_PROGRAM;
#endif
        // One folder per test, so that each one's screenshots stay to be looked at.
        _folder = fs::current_path() / "WindowPlayTest" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        _config = _folder / "config";
        _screenshots = _config / "Galdmere" / "Screenshots";
    }

    // The layouts, read the way the program reads them, from beside the program.
    void ReadLayouts(const fs::path& programFolder)
    {
        _view = NullGLView::create("Layouts", kDesign);
        Director::getInstance()->setOpenGLView(_view);
        Director::getInstance()->runWithScene(Scene::create());
        FileUtils::getInstance()->setSearchPaths({(programFolder / "Assets" / "1920x1080").string() + "/"});
        CSLoader::purgeCache();
        _sceneLayout = CSLoader::createNode("Scenes/MainScene.csb");
        ASSERT_NE(_sceneLayout, nullptr) << CSLoader::getLastError();
        _sceneLayout->retain();
    }

    // The Linux program, with its per-user folder in the test's folder; without sound, OpenAL Soft
    // is given no output to open (a driver it does not have).
    void StartLinuxProgram(bool sound)
    {
        ReadLayouts(fs::path(_programPath).parent_path());
        _perUser = _config / "Galdmere";
        std::vector<std::string> command = {_programPath};
        std::vector<std::pair<std::string, std::string>> environment = {{"XDG_CONFIG_HOME", _config.string()},
                                                                        {"ALSOFT_DRIVERS", "none"}};
        if (sound)
        {
            // OpenAL Soft's wave writer stands in for the sound card.
            const fs::path conf = _folder / "alsoft.conf";
            std::FILE* file = std::fopen(conf.c_str(), "w");
            ASSERT_NE(file, nullptr);
            std::fprintf(file, "[general]\ndrivers=wave\n[wave]\nfile=%s\n", SoundFile().c_str());
            std::fclose(file);
            environment.push_back({"ALSOFT_CONF", conf.string()});
            environment[1].second = "wave";
        }
        ASSERT_TRUE(_program.Start(command, environment));
    }

    // The copy of the Windows program's folder that the test plays (made once per test); false
    // when the test command names no Windows program.
    bool CopyWindowsProgram()
    {
        const char* release = std::getenv("GALDMERE_WINDOWS_RELEASE");
        const char* wine = std::getenv("GALDMERE_WINE64");
        const char* prefix = std::getenv("WINEPREFIX");
        if (release == nullptr || wine == nullptr || prefix == nullptr)
            return false;
        _wine = wine;
        const fs::path copy = _folder / kPolishName;
        const fs::path program = copy / (std::string(kPolishName) + ".exe");
        std::error_code error;
        if (!fs::exists(program))
        {
            fs::copy(release, copy, fs::copy_options::recursive | fs::copy_options::create_hard_links, error);
            if (error)
                fs::copy(release, copy, fs::copy_options::recursive, error);
            EXPECT_FALSE(error) << release << ": " << error.message();
            fs::rename(copy / "Galdmere.exe", program, error);
            EXPECT_FALSE(error) << error.message();
            ReadLayouts(copy);
            _patience = 4;
            // Wine names the user's folder after the Unix account, unless it was given another.
            const std::string user = _polishUser ? kPolishUser : UnixUser();
            _perUser = fs::path(prefix) / "drive_c" / "users" / user / "AppData" / "Local" / kPolishName;
            fs::remove_all(_perUser, error);
            _screenshots = _perUser / "Screenshots";
        }
        _windowsProgram = program;
        return true;
    }

    // The Windows program under wine64, when the test command names its folder: a copy of it in a
    // folder with Polish letters, the program itself named with them too, so that its per-user
    // folder (named after the program) has them; with sound, Wine's output goes to a file, without
    // it Wine has no sound output at all. Under the Western code page, which spells none of "Żółć"
    // but the "ó". Started again, it is the same copy.
    bool StartWindowsProgram(bool sound)
    {
        if (!CopyWindowsProgram())
            return false;
        std::vector<std::string> command = {_wine, _windowsProgram.string()};
        std::vector<std::pair<std::string, std::string>> environment = {
            {"LC_ALL", "C.UTF-8"}, {"WINEDEBUG", "-all"}, {"WINEDLLOVERRIDES", "mscoree,mshtml=;winepulse.drv=d"}};
        if (sound)
        {
            // Wine's sound goes to ALSA's default output, here a file.
            const fs::path conf = _folder / "asound.conf";
            std::FILE* file = std::fopen(conf.c_str(), "w");
            EXPECT_NE(file, nullptr);
            if (file == nullptr)
                return false;
            std::fprintf(file, "pcm.!default {\n type file\n slave.pcm \"null\"\n file \"%s\"\n format \"wav\"\n}\n",
                         SoundFile().c_str());
            std::fclose(file);
            environment.push_back({"ALSA_CONFIG_PATH", "/usr/share/alsa/alsa.conf:" + conf.string()});
        }
        else
        {
            environment.back().second += ";winealsa.drv=d";
        }
        EXPECT_TRUE(_program.Start(command, environment));
        return true;
    }

    // The user's local application-data folder in a folder whose name has Polish letters, as a
    // user so named has it; put back as Wine makes it when the test ends.
    void UsePolishUserFolder()
    {
        const char* wine = std::getenv("GALDMERE_WINE64");
        if (wine == nullptr || std::getenv("WINEPREFIX") == nullptr)
            return;
        _wine = wine;
        // The folder is there, as Windows makes it with the user's profile (a fresh Wine prefix
        // has only its own user's).
        std::error_code error;
        fs::create_directories(fs::path(std::getenv("WINEPREFIX")) / "drive_c" / "users" / kPolishUser / "AppData" /
                                   "Local",
                               error);
        EXPECT_FALSE(error) << error.message();
        const std::string folder = std::string("C:\\users\\") + kPolishUser + "\\AppData\\Local";
        SetLocalAppData(folder, folder);
        _polishUser = true;
    }

    // Both places where Wine keeps that folder: the shell's, from which Wine makes each session's
    // variables, and the variable of the session running now, which each program starts with.
    void SetLocalAppData(const std::string& shellFolder, const std::string& variable)
    {
        const std::string reg = "LC_ALL=C.UTF-8 WINEDEBUG=-all '" + _wine + "' reg add ";
        const std::string quiet = " /f >/dev/null 2>&1";
        const std::string shell = reg + "'HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders'" +
                                  " /v 'Local AppData' /t REG_EXPAND_SZ /d '" + shellFolder + "'" + quiet;
        const std::string session = reg + "'HKCU\\Volatile Environment' /v LOCALAPPDATA /d '" + variable + "'" + quiet;
        EXPECT_EQ(std::system(shell.c_str()), 0) << shell;
        EXPECT_EQ(std::system(session.c_str()), 0) << session;
    }

    static std::string UnixUser()
    {
        const char* user = std::getenv("USER");
        return user != nullptr ? user : "root";
    }

    std::string SoundFile() const { return (_folder / "sound.wav").string(); }

    // The sound written while the program ran: the RMS amplitude that sox measures (0 to 1). The
    // file's header may never have been finished, so its length is ignored.
    double SoundLevel() const
    {
        const std::string stat = Output("sox --ignore-length '" + SoundFile() + "' -n stat 2>&1");
        const size_t at = stat.find("RMS     amplitude:");
        return at == std::string::npos ? -1.0 : std::atof(stat.c_str() + at + std::strlen("RMS     amplitude:"));
    }

    // The main menu's music, from its start for a few seconds, is not silence.
    void ExpectTheMainMenusMusic()
    {
        ASSERT_FALSE(_program.WaitForLine("STARTED playing MUSIC", 60.0).empty()) << _program.Printed();
        ASSERT_TRUE(FindWindow()) << "the program opened no window:\n" << _program.Printed();
        std::this_thread::sleep_for(std::chrono::seconds(4));
        _program.Stop();
        const double level = SoundLevel();
        std::printf("sound written: RMS amplitude %.4f in %s\n", level, SoundFile().c_str());
        EXPECT_GT(level, 0.005) << "the sound written to " << SoundFile() << " is silence or missing:\n"
                                << Output("sox --ignore-length '" + SoundFile() + "' -n stat 2>&1") << _program.Printed();
        EXPECT_EQ(_program.Printed().find("no sound output"), std::string::npos) << _program.Printed();
    }

    void TearDown() override
    {
        _program.Stop();
        if (_polishUser)
            SetLocalAppData("%USERPROFILE%\\AppData\\Local", "C:\\users\\" + UnixUser() + "\\AppData\\Local");
        if (_sceneLayout != nullptr)
            _sceneLayout->release();
        if (_view != nullptr)
        {
            Director::getInstance()->end();
            Director::getInstance()->mainLoop(0.0f);
            FileUtils::getInstance()->setSearchPaths({});
        }
    }

    // A node's rectangle in the design area, from the scene layout as the program loads it.
    Rect DesignRect(const std::string& path) const
    {
        Node* node = _sceneLayout;
        size_t begin = 0;
        while (node != nullptr && begin < path.size())
        {
            const size_t end = std::min(path.find('/', begin), path.size());
            node = node->getChildByName(path.substr(begin, end - begin));
            begin = end + 1;
        }
        if (node == nullptr)
        {
            ADD_FAILURE() << "no node " << path;
            return Rect::ZERO;
        }
        const Size& size = node->getContentSize();
        return node->getNodeToWorldTransform().apply(Rect(0.0f, 0.0f, size.width, size.height));
    }

    static Vec2 Middle(const Rect& rect) { return Vec2(rect.getMidX(), rect.getMidY()); }

    // The window of the program, once it has opened.
    bool FindWindow()
    {
        for (int i = 0; i < 200 * _patience; ++i)
        {
            const std::string id = Output("xdotool search --name '^Galdmere$' 2>/dev/null | head -1");
            if (!id.empty())
            {
                _window = id.substr(0, id.find('\n'));
                if (ReadGeometry())
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

    // Where the window stands now: under Wine it opens small and only then covers the screen.
    bool ReadGeometry()
    {
        const std::string geometry = Output("xdotool getwindowgeometry --shell " + _window);
        auto field = [&geometry](const char* name) {
            const size_t at = geometry.find(std::string(name) + "=");
            return at == std::string::npos ? -1 : std::atoi(geometry.c_str() + at + std::strlen(name) + 1);
        };
        _x = field("X");
        _y = field("Y");
        _w = field("WIDTH");
        _h = field("HEIGHT");
        return _w > 0 && _h > 0;
    }

    // A real click at a point of the design area: the pointer moves there, rests a moment, then
    // presses and releases, as a mouse would.
    void Click(const Vec2& design)
    {
        ASSERT_TRUE(ReadGeometry()) << "the window is gone";
        const float scale = std::min(_w / kDesign.width, _h / kDesign.height);
        const float left = (_w - kDesign.width * scale) / 2.0f;
        const float top = (_h - kDesign.height * scale) / 2.0f;
        const int x = _x + static_cast<int>(left + design.x * scale);
        const int y = _y + static_cast<int>(top + (kDesign.height - design.y) * scale);
        // Without --sync, which waits for the pointer to move, up to 15 s when it is there already
        // (a second tap on one place); the display takes the move and the click in their order.
        ASSERT_EQ(std::system(("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " sleep 0.1 click 1").c_str()),
                  0);
    }

    // The program's own screenshot (the Print key), kept in the test's folder under `name`.
    std::string Screenshot(const std::string& name)
    {
        // Screenshots are named by the second; a second one within it would replace the first.
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        EXPECT_EQ(std::system("xdotool key Print"), 0);
        const std::string line = _program.WaitForLine(" saved.", 20.0 * _patience);
        EXPECT_FALSE(line.empty()) << "no screenshot line printed; so far:\n" << _program.Printed();
        const std::string file = line.substr(0, line.find(" saved."));
        const fs::path source = _screenshots / file;
        const fs::path target = _folder / (name + "-" + std::to_string(++_shots) + ".png");
        std::error_code error;
        fs::copy_file(source, target, fs::copy_options::overwrite_existing, error);
        EXPECT_FALSE(error) << source << ": " << error.message();
        std::printf("screenshot %s\n", target.c_str());
        return target.string();
    }

    // The colour at a point of the design area in a screenshot (each file is read once).
    Color4B PixelAt(const std::string& file, const Vec2& design)
    {
        std::unique_ptr<Image>& image = _images[file];
        if (!image)
        {
            image.reset(new Image());
            if (!image->initWithImageFile(file))
                return Color4B(0, 0, 0, 0);
        }
        if (image->getWidth() <= 0 || image->getHeight() <= 0)
            return Color4B(0, 0, 0, 0);
        const int x = static_cast<int>(design.x * image->getWidth() / kDesign.width);
        const int y = static_cast<int>((kDesign.height - design.y) * image->getHeight() / kDesign.height);
        unsigned char rgba[4] = {0, 0, 0, 0};
        image->getPixel(std::min(std::max(x, 0), image->getWidth() - 1), std::min(std::max(y, 0), image->getHeight() - 1),
                        rgba);
        return Color4B(rgba[0], rgba[1], rgba[2], 255);
    }

    // How many points of a grid over a design rectangle differ between two screenshots.
    int Changed(const std::string& before, const std::string& after, const Rect& area)
    {
        int changed = 0;
        for (float y = area.getMinY(); y < area.getMaxY(); y += 4.0f)
            for (float x = area.getMinX(); x < area.getMaxX(); x += 4.0f)
            {
                const Color4B a = PixelAt(before, Vec2(x, y));
                const Color4B b = PixelAt(after, Vec2(x, y));
                changed += (a.r != b.r || a.g != b.g || a.b != b.b) ? 1 : 0;
            }
        return changed;
    }

    // Screenshots until `shown` holds for one, at most `tries` of them; the last one taken. The one
    // that shows it is also kept as `name`.png.
    std::string ShotUntil(const std::string& name, const std::function<bool(const std::string&)>& shown, int tries,
                          const std::function<void()>& between = nullptr)
    {
        std::string file;
        for (int i = 0; i < tries * _patience; ++i)
        {
            file = Screenshot(name);
            if (shown(file))
            {
                std::error_code error;
                fs::copy_file(file, _folder / (name + ".png"), fs::copy_options::overwrite_existing, error);
                return file;
            }
            if (between)
                between();
        }
        return file;
    }

    // Screenshots until `shown` holds for one that is the same as the one before it, the screen at
    // rest: a click is made only on a screen whose animation has ended, since a screen's buttons
    // take no click while it shows or hides (under load a shot could see the options' confirm
    // button gone while the options still slid away, and the Play click was not taken).
    std::string ShotAtRest(const std::string& name, const std::function<bool(const std::string&)>& shown, int tries)
    {
        std::string previous;
        return ShotUntil(
            name,
            [&](const std::string& file) {
                const bool rest = !previous.empty() && Changed(previous, file, Rect(Vec2::ZERO, kDesign)) == 0;
                previous = file;
                return rest && shown(file);
            },
            tries + 1);
    }

    // How many points of a grid over a design rectangle of a screenshot have about this colour.
    int CountNear(const std::string& file, const Rect& area, const Color4B& colour)
    {
        int near = 0;
        for (float y = area.getMinY(); y < area.getMaxY(); y += 2.0f)
            for (float x = area.getMinX(); x < area.getMaxX(); x += 2.0f)
                near += WindowTest::Near(PixelAt(file, Vec2(x, y)), colour) ? 1 : 0;
        return near;
    }

    // The play itself, the same on both systems, for a program given no sound output: on the way
    // the options screen is opened, its audio tab shown (which says so), the music muted and the
    // settings saved into the per-user folder. The audio tab's shot is kept in `_audioShot`.
    void PlayIntoTheFirstFight();

    // The options screen opened from the main menu, at its audio tab; the tab's shot.
    std::string OpenTheAudioOptions();

    // What the program costs while the screen stands still and nobody touches it: its process's
    // processor time per second of wall time (1: one core), and under Wine the Wine server's,
    // printed and kept for the report.
    void MeasureRest(const std::string& screen);
    // The report of the figures, with the Linux program's beside the Windows program's (the
    // Linux play runs first in the test command and leaves its figures in a file beside).
    void PrintRest(bool windows);

    std::string _programPath;
    NullGLView* _view = nullptr;
    Node* _sceneLayout = nullptr;
    fs::path _folder;
    fs::path _config;
    fs::path _screenshots;
    fs::path _perUser;
    std::string _wine;
    fs::path _windowsProgram;
    bool _polishUser = false;
    CProgram _program;
    std::map<std::string, std::unique_ptr<Image>> _images;
    std::string _window;
    int _x = 0;
    int _y = 0;
    int _w = 0;
    int _h = 0;
    int _shots = 0;
    std::string _audioShot;
    // One screen at rest: the program's share of a core, and the Wine server's (-1 on Linux).
    struct SRest
    {
        std::string screen;
        double program = 0.0;
        double server = -1.0;
    };
    std::vector<SRest> _rest;
    // How many times longer than the Linux program the program may take for each step: the
    // Windows program under Wine draws and loads more slowly.
    int _patience = 1;
};

std::string WindowPlayTest::OpenTheAudioOptions()
{
    const Rect options = DesignRect("MainMenu/Root/OptionsButton/Panel");
    Click(Middle(options));
    const Rect confirm = DesignRect("OptionsWidget/Root/ConfirmButton/Panel");
    // On the face, clear of the caption: the frame's edges keep their width as the button widens.
    const Vec2 confirmFace(confirm.getMaxX() - 20.0f, confirm.getMidY());
    const std::string general = ShotAtRest(
        "options", [&](const std::string& file) { return WindowTest::Near(PixelAt(file, confirmFace), kConfirmFill); }, 5);
    EXPECT_TRUE(WindowTest::Near(PixelAt(general, confirmFace), kConfirmFill)) << "the confirm button";
    // The audio tab's rows stand where the general tab's are.
    Click(Middle(DesignRect("OptionsWidget/Root/AudioButton/Panel")));
    const Rect rows(500.0f, 300.0f, 900.0f, 500.0f);
    const std::string audio = ShotAtRest(
        "options-audio", [&](const std::string& file) { return Changed(general, file, rows) > 100; }, 5);
    EXPECT_GT(Changed(general, audio, rows), 100) << "the audio tab did not show";
    return audio;
}

// The Wine server of the Wine session that the program runs in: the process of that name whose
// Wine prefix is the program's (Wine starts it with the program's environment); -1 when none is.
pid_t WineServerOf(const std::string& prefix)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error))
    {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::ifstream command(entry.path() / "comm");
        std::string comm;
        // "wineserver64" for 64-bit Wine.
        if (!std::getline(command, comm) || comm.rfind("wineserver", 0) != 0)
            continue;
        std::ifstream environ(entry.path() / "environ", std::ios::binary);
        const std::string variables((std::istreambuf_iterator<char>(environ)), std::istreambuf_iterator<char>());
        if (variables.find(std::string("WINEPREFIX=") + prefix + '\0') != std::string::npos)
            return static_cast<pid_t>(std::atoi(name.c_str()));
    }
    return -1;
}

void WindowPlayTest::MeasureRest(const std::string& screen)
{
    // The screenshot just taken, and what the screen still opened with, have been drawn.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    // Under Wine the program's calls into the window system and its waits go through the Wine
    // server, a process of its own whose time is the program's too.
    const char* prefix = std::getenv("WINEPREFIX");
    const pid_t server = !_windowsProgram.empty() && prefix != nullptr ? WineServerOf(prefix) : -1;
    const auto start = std::chrono::steady_clock::now();
    const double before = _program.ProcessSeconds();
    const double serverBefore = server > 0 ? CProgram::ProcessorSeconds(server) : 0.0;
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    SRest rest;
    rest.screen = screen;
    rest.program = (_program.ProcessSeconds() - before) / wall;
    rest.server = server > 0 ? (CProgram::ProcessorSeconds(server) - serverBefore) / wall : -1.0;
    _rest.push_back(rest);
}

// The rest figures of the Linux program's play, kept for the Windows program's.
fs::path LinuxRestFile()
{
    return fs::current_path() / "WindowPlayTest" / "rest-linux.txt";
}

void WindowPlayTest::PrintRest(bool windows)
{
    std::map<std::string, double> linuxFigures;
    if (windows)
    {
        std::ifstream in(LinuxRestFile());
        std::string line;
        while (std::getline(in, line))
            if (const size_t tab = line.find('\t'); tab != std::string::npos)
                linuxFigures[line.substr(tab + 1)] = std::atof(line.substr(0, tab).c_str());
    }
    else
    {
        std::ofstream out(LinuxRestFile());
        for (const SRest& rest : _rest)
            out << rest.program << '\t' << rest.screen << '\n';
    }
    std::printf("%s at rest, its processor time per second of wall time:\n",
                windows ? "The Windows program under wine64" : "The Linux program");
    for (const SRest& rest : _rest)
    {
        std::string beside;
        char text[200];
        if (rest.server >= 0.0)
        {
            std::snprintf(text, sizeof text, ", the Wine server %.2f %%, together %.2f %%", rest.server * 100.0,
                          (rest.program + rest.server) * 100.0);
            beside += text;
        }
        if (const auto found = linuxFigures.find(rest.screen); found != linuxFigures.end())
        {
            const double onLinux = found->second;
            const double all = rest.program + std::max(rest.server, 0.0);
            std::snprintf(text, sizeof text,
                          "; the Linux program %.2f %%: %.1f times that, %.1f with the server (goal: at most 1.3 times)",
                          onLinux * 100.0, onLinux > 0.0 ? rest.program / onLinux : 0.0, onLinux > 0.0 ? all / onLinux : 0.0);
            beside += text;
        }
        else if (windows)
            beside = "; the Linux program's figure is not at hand (its play did not run first)";
        std::printf("  %-28s %6.2f %% of a core%s\n", rest.screen.c_str(), rest.program * 100.0, beside.c_str());
    }
}

void WindowPlayTest::PlayIntoTheFirstFight()
{
    ASSERT_TRUE(FindWindow()) << "the program opened no window:\n" << _program.WaitForLine("\x01", 0.5);

    // The main menu covers the screen with its buttons on it.
    const Rect play = DesignRect("MainMenu/Root/PlayButton/Panel");
    const Rect options = DesignRect("MainMenu/Root/OptionsButton/Panel");
    const std::string menu = ShotUntil(
        "main-menu", [&](const std::string& file) { return WindowTest::Near(PixelAt(file, Middle(play) + Vec2(150, 0)), kButtonFill); },
        10);
    // The backdrop is a landscape with the art, its plain face without: drawn either way.
    EXPECT_FALSE(WindowTest::Near(PixelAt(menu, Vec2(300, 150)), Color4B(0, 0, 0, 255), 8)) << "the menu's backdrop";
    EXPECT_TRUE(WindowTest::Near(PixelAt(menu, Middle(play) + Vec2(150, 0)), kButtonFill)) << "the play button";
    EXPECT_TRUE(WindowTest::Near(PixelAt(menu, Middle(options) + Vec2(150, 0)), kButtonFill)) << "the options button";
    MeasureRest("the main menu");

    // The options screen lies over it. Its audio tab says that there is no sound output; the
    // music is muted there, and the confirm button saves that and closes the screen.
    _audioShot = OpenTheAudioOptions();
    const Rect noOutput = DesignRect("OptionsWidget/Root/AudioTab/NoOutputLabel");
    EXPECT_GT(CountNear(_audioShot, noOutput, Color4B(236, 200, 110, 255)), 20)
        << "the audio tab does not say that there is no sound output";
    const Rect mute = DesignRect("OptionsWidget/Root/AudioTab/MuteMusicCheckbox");
    Click(Middle(mute));
    const std::string muted = ShotAtRest(
        "options-music-muted", [&](const std::string& file) { return Changed(_audioShot, file, mute) > 20; }, 5);
    EXPECT_GT(Changed(_audioShot, muted, mute), 20) << "the mute music box did not take the click";
    const Rect confirm = DesignRect("OptionsWidget/Root/ConfirmButton/Panel");
    const Vec2 confirmFace(confirm.getMaxX() - 20.0f, confirm.getMidY());
    Click(Middle(confirm));
    const std::string closed = ShotAtRest(
        "options-closed", [&](const std::string& file) { return !WindowTest::Near(PixelAt(file, confirmFace), kConfirmFill); },
        5);
    EXPECT_TRUE(WindowTest::Near(PixelAt(closed, Middle(play) + Vec2(150, 0)), kButtonFill)) << "back at the menu";
    EXPECT_TRUE(fs::is_regular_file(_perUser / "config.sav")) << "no settings saved in " << _perUser;

    // Play starts the opening: a text popup in the middle of the screen.
    const Rect popup = DesignRect("TextPopupWidget/Root/Background");
    const Vec2 popupFill = Vec2(popup.getMinX() + 30.0f, popup.getMinY() + 30.0f);
    Click(Middle(play));
    const std::string opening = ShotUntil(
        "opening", [&](const std::string& file) { return WindowTest::Near(PixelAt(file, popupFill), kPopupFill); }, 6);
    ASSERT_TRUE(WindowTest::Near(PixelAt(opening, popupFill), kPopupFill)) << "no opening popup after Play:\n" << _program.Printed();

    // The opening's texts are tapped away, in the very middle of the screen, until the fight is up.
    const Rect skill0 = DesignRect("EncounterWidget/Root/SkillButtons/CombatSkill0/Root/Panel");
    // Beside the skill's icon, on the button's own face.
    const Vec2 skillFill = Vec2(skill0.getMinX() + 7.0f, skill0.getMinY() + 7.0f);
    const std::string fight = ShotUntil(
        "fight", [&](const std::string& file) { return WindowTest::Near(PixelAt(file, skillFill), kSkillButtonFill); },
        20, [&]() { Click(Vec2(960.0f, 540.0f)); });
    ASSERT_TRUE(WindowTest::Near(PixelAt(fight, skillFill), kSkillButtonFill)) << "the fight's skill buttons never showed";
    MeasureRest("the fight, the player's turn");

    EXPECT_EQ(_program.Printed().find("LuaVM error"), std::string::npos) << _program.Printed();
    // A skill button, found from its widget's rectangle: the first press opens its prompt, the
    // second uses the skill, and the fight's log answers.
    const Rect skill2 = DesignRect("EncounterWidget/Root/SkillButtons/CombatSkill2/Root/Panel");
    Click(Middle(skill2));
    const Rect prompt = DesignRect("EncounterWidget/Root/SkillPrompt/Root/Panel");
    const Vec2 promptFill = Vec2(prompt.getMaxX() - 10.0f, prompt.getMidY() - 110.0f);
    const std::string selected = ShotUntil(
        "fight-skill-selected", [&](const std::string& file) { return WindowTest::Near(PixelAt(file, promptFill), kPopupFill); }, 3);
    EXPECT_TRUE(WindowTest::Near(PixelAt(selected, promptFill), kPopupFill)) << "the press opened no skill prompt";
    Click(Middle(skill2));
    const Rect log = DesignRect("EncounterWidget/Root/Log");
    const std::string after = ShotUntil(
        "fight-skill-used", [&](const std::string& file) { return Changed(fight, file, log) > 20; }, 4);
    EXPECT_GT(Changed(fight, after, log), 20) << "the fight's log did not change after the skill was used";
    EXPECT_EQ(_program.Printed().find("LuaVM error"), std::string::npos) << _program.Printed();
}

// How many times a part comes in a text.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST_F(WindowPlayTest, FromTheMainMenuThroughTheOpeningIntoTheFirstFightByPointer)
{
    StartLinuxProgram(false);
    PlayIntoTheFirstFight();
    PrintRest(false);
    EXPECT_EQ(Count(_program.Printed(), "no sound output"), 1u) << _program.Printed();
}

TEST_F(WindowPlayTest, TheMainMenusMusicIsHeard)
{
    StartLinuxProgram(true);
    ExpectTheMainMenusMusic();
}

// From a folder, and for a user, whose names the code page cannot spell, without a sound output:
// it starts (the layouts, the text table and the fonts are found, or the screens would not show),
// says once that it has no sound output, plays, and writes its settings and screenshots into the
// per-user folder; started again, it reads the settings back from there.
TEST_F(WindowPlayTest, TheWindowsProgramUnderWineFromTheMainMenuIntoTheFirstFightByPointer)
{
    UsePolishUserFolder();
    if (!StartWindowsProgram(false))
        GTEST_SKIP() << "the test command names no Windows program (GALDMERE_WINDOWS_RELEASE, GALDMERE_WINE64, WINEPREFIX)";
    // Under Wine a key pressed while the program still loads, its window just opened, can reach no
    // window; the main menu's music starts once it has loaded.
    ASSERT_FALSE(_program.WaitForLine("STARTED playing MUSIC", 60.0 * _patience).empty()) << _program.Printed();
    PlayIntoTheFirstFight();
    PrintRest(true);
    EXPECT_TRUE(fs::is_directory(_screenshots)) << _screenshots;
    for (const char* missing : {"cannot be read", "no such layout file", "no font file", "could not write"})
        EXPECT_EQ(_program.Printed().find(missing), std::string::npos) << _program.Printed();
    EXPECT_EQ(Count(_program.Printed(), "no sound output"), 1u) << _program.Printed();
    // One screenshot for each press of Print Screen, though Wine reports the key's key-down too.
    _program.WaitForLine("\x01", 2.0);
    EXPECT_EQ(Count(_program.Printed(), " saved."), static_cast<size_t>(_shots)) << _program.Printed();

    // Started again: the music is still muted.
    _program.Stop();
    const std::string unmuted = _audioShot;
    ASSERT_TRUE(StartWindowsProgram(false));
    ASSERT_FALSE(_program.WaitForLine("STARTED playing MUSIC", 60.0 * _patience).empty()) << _program.Printed();
    ASSERT_TRUE(FindWindow()) << "the program opened no window again:\n" << _program.Printed();
    const Rect play = DesignRect("MainMenu/Root/PlayButton/Panel");
    ShotUntil(
        "main-menu-again",
        [&](const std::string& file) { return WindowTest::Near(PixelAt(file, Middle(play) + Vec2(150, 0)), kButtonFill); }, 10);
    const std::string audio = OpenTheAudioOptions();
    const Rect mute = DesignRect("OptionsWidget/Root/AudioTab/MuteMusicCheckbox");
    EXPECT_GT(Changed(unmuted, audio, mute), 20) << "the saved setting was not read again";

    // Quit as a player does, with Alt+F4 (the keys go to the window under the pointer): the
    // process ends, and its log holds the lines printed. Under Wine without a window manager the
    // window's withdrawal alone is waited for two seconds; a quit that waited on its log's thread
    // kept the process for minutes.
    ASSERT_TRUE(ReadGeometry());
    EXPECT_EQ(std::system(("xdotool mousemove " + std::to_string(_x + _w / 2) + " " + std::to_string(_y + _h / 2) +
                           " sleep 0.2 key alt+F4")
                              .c_str()),
              0);
    const auto quit = std::chrono::steady_clock::now();
    EXPECT_EQ(_program.WaitForExit(15.0), 0) << "the process was still there 15 seconds after the quit";
    std::printf("the process ended %.1f s after the quit\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - quit).count());
    std::ifstream log(_perUser / "Galdmere.log", std::ios::binary);
    const std::string logged(std::istreambuf_iterator<char>(log), {});
    EXPECT_NE(logged.find("STARTED playing MUSIC"), std::string::npos) << logged;
}

TEST_F(WindowPlayTest, TheWindowsProgramsMainMenuMusicIsHeardUnderWine)
{
    if (!StartWindowsProgram(true))
        GTEST_SKIP() << "the test command names no Windows program (GALDMERE_WINDOWS_RELEASE, GALDMERE_WINE64, WINEPREFIX)";
    ExpectTheMainMenusMusic();
}

// The text without its line ends (the Windows program's lines end in CR LF).
std::string WithoutCarriageReturns(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

// Without its text table the Windows program cannot go on. It says why in one sentence: printed,
// in a message box titled with its name (a window of its own, smaller than the game's), which waits
// for the player, and in its log file in the per-user folder; the box answered, it ends with 1.
// The log holds the lines printed, the sentence among them.
TEST_F(WindowPlayTest, TheWindowsProgramWithoutItsTextTableSaysWhyInAMessageBoxAndItsLog)
{
    if (!CopyWindowsProgram())
        GTEST_SKIP() << "the test command names no Windows program (GALDMERE_WINDOWS_RELEASE, GALDMERE_WINE64, WINEPREFIX)";
    fs::remove(_windowsProgram.parent_path() / "Localization" / "Localization.dat");
    ASSERT_TRUE(StartWindowsProgram(false));
    const std::string line = WithoutCarriageReturns(_program.WaitForLine("Galdmere: the text table", 60.0 * _patience));
    // The path as Windows writes it, from the drive of the folder that holds the program.
    ASSERT_NE(line.find(":\\"), std::string::npos) << line;
    ASSERT_EQ(line.find('/'), std::string::npos) << line;
    ASSERT_NE(line.find("\\Localization\\Localization.dat cannot be read"), std::string::npos) << _program.Printed();

    std::string box;
    for (int i = 0; i < 100 && box.empty(); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::string ids = Output("xdotool search --onlyvisible --name '^Galdmere$' 2>/dev/null");
        for (size_t begin = 0, end; begin < ids.size() && box.empty(); begin = end + 1)
        {
            end = std::min(ids.find('\n', begin), ids.size());
            _window = ids.substr(begin, end - begin);
            if (!_window.empty() && ReadGeometry() && _w < 1000 && _h < 600)
                box = _window;
        }
    }
    ASSERT_FALSE(box.empty()) << "no message box titled Galdmere:\n" << _program.Printed();
    std::printf("message box %s: %d x %d at %d, %d\n", box.c_str(), _w, _h, _x, _y);
    EXPECT_EQ(_program.WaitForExit(2.0), -1) << "the program ended without waiting for the box to be answered";
    // Its one button takes Return; without a window manager the keys go to the window under the pointer.
    EXPECT_EQ(std::system(("xdotool mousemove " + std::to_string(_x + _w / 2) + " " + std::to_string(_y + _h / 2) +
                           " sleep 0.2 key Return")
                              .c_str()),
              0);
    EXPECT_EQ(_program.WaitForExit(30.0 * _patience), 1) << _program.Printed();

    std::ifstream file(_perUser / "Galdmere.log", std::ios::binary);
    ASSERT_TRUE(file.is_open()) << "no log file in " << _perUser;
    const std::string log = WithoutCarriageReturns(std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_NE(log.find(line + "\n"), std::string::npos) << log;
    const std::string printed = WithoutCarriageReturns(_program.Printed());
    for (size_t begin = 0, end; begin < log.size(); begin = end + 1)
    {
        end = std::min(log.find('\n', begin), log.size());
        EXPECT_NE(printed.find(log.substr(begin, end - begin)), std::string::npos)
            << "a line of the log that was not printed: " << log.substr(begin, end - begin);
    }
}

// The Windows program's folder holds what the README lists for it, nothing more and nothing less,
// and its zip the same folder, the program and the layouts compressed, the pictures stored; the
// program carries its icon at the usual sizes with transparency, and none of the build machine's
// paths (those of the cross-built libraries' cache or of the sources).
TEST_F(WindowPlayTest, TheWindowsFolderHoldsWhatTheReadmeListsAndItsZipCompresses)
{
    const char* release = std::getenv("GALDMERE_WINDOWS_RELEASE");
    if (release == nullptr)
        GTEST_SKIP() << "the test command names no Windows program (GALDMERE_WINDOWS_RELEASE)";
    std::ifstream readme(fs::path(GALDMERE_SOURCE_DIR) / "README.md");
    std::set<std::string> listed;
    bool inList = false;
    for (std::string row; std::getline(readme, row);)
    {
        if (row.find("The folder holds these") != std::string::npos)
            inList = true;
        else if (inList && row.rfind("- `", 0) == 0)
            listed.insert(row.substr(3, row.find('`', 3) - 3));
        else if (inList && !listed.empty() && row.rfind("  ", 0) != 0)
            break;
    }
    std::set<std::string> present;
    for (const fs::directory_entry& entry : fs::directory_iterator(release))
        present.insert(entry.path().filename().string() + (entry.is_directory() ? "/" : ""));
    EXPECT_GE(listed.size(), 5u) << "the README's list of the folder was not found";
    EXPECT_EQ(present, listed) << "the folder " << release << " against the README's list";

    const std::string name = fs::path(release).filename().string();
    const std::string zip = std::string(release) + ".zip";
    std::set<std::string> zipped;
    const std::string entries = Output("unzip -Z1 '" + zip + "'");
    for (size_t begin = 0, end; begin < entries.size(); begin = end + 1)
    {
        end = std::min(entries.find('\n', begin), entries.size());
        const std::string entry = entries.substr(begin, end - begin);
        if (entry.rfind(name + "/", 0) != 0 || entry.size() == name.size() + 1)
            continue;
        const size_t slash = entry.find('/', name.size() + 1);
        zipped.insert(entry.substr(name.size() + 1, slash == std::string::npos ? std::string::npos : slash - name.size()));
    }
    EXPECT_EQ(zipped, listed) << zip;
    const std::string methods = Output("unzip -v '" + zip + "' | awk '{ print $2, $NF }'");
    EXPECT_NE(methods.find("Defl:N " + name + "/Galdmere.exe\n"), std::string::npos) << "the program is not compressed";
    EXPECT_NE(methods.find("Defl:N " + name + "/Assets/1920x1080/Scenes/MainScene.csb\n"), std::string::npos)
        << "the layouts are not compressed";
    EXPECT_EQ(Output("unzip -v '" + zip + "' | awk '$NF ~ /\\.png$/ && $2 != \"Stored\"' | head -3"), "")
        << "pictures deflated again";

    const fs::path program = fs::path(release) / "Galdmere.exe";
    // icotool reads the largest picture, kept as PNG, only from a file.
    const fs::path icon = _folder / "Galdmere.ico";
    const std::string icons =
        Output("wrestool -x --type=14 '" + program.string() + "' >'" + icon.string() + "' && icotool -l '" + icon.string() + "' 2>&1");
    for (const char* size : {"16", "32", "48", "256"})
        EXPECT_NE(icons.find(std::string("--width=") + size + " --height=" + size + " --bit-depth=32"), std::string::npos)
            << "no " << size << " pixel icon with transparency:\n" << icons;
    std::ifstream exe(program, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(exe)), {});
    EXPECT_GT(bytes.size(), 1000000u);
    // Nor the folders a library was built in, nor a library's assertion texts.
    for (const std::string& path : {std::string("galdmere/windows-deps/"), std::string(GALDMERE_SOURCE_DIR) + "/",
                                    std::string("mingw-w64-libraries/"), std::string("/usr/"), std::string("/build/"),
                                    std::string("/home/"), std::string("/root/"), std::string("/tmp/"),
                                    std::string("Assertion failed")})
        EXPECT_EQ(bytes.find(path), std::string::npos) << "the program holds a path or an assertion text of the build: " << path;

    // The manifest asks for the window in the screen's own pixels on a scaled desktop, and the
    // version resource names the maker, the copyright and the file's own name.
    const std::string manifest = Output("wrestool -x --raw --type=24 '" + program.string() + "'");
    EXPECT_NE(manifest.find(">true/pm</dpiAware>"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find(">PerMonitorV2, PerMonitor</dpiAwareness>"), std::string::npos) << manifest;
    EXPECT_NE(manifest.find("level=\"asInvoker\""), std::string::npos) << manifest;
    const std::string version = Output("wrestool -x --raw --type=16 '" + program.string() +
                                       "' | iconv -f UTF-16LE -t UTF-8 2>/dev/null | tr -s '\\000' '\\n'");
    for (const char* field : {"CompanyName\nGaldmere\n", "OriginalFilename\nGaldmere.exe\n", "ProductName\nGaldmere\n",
                              "LegalCopyright\nCopyright (C) "})
        EXPECT_NE(version.find(field), std::string::npos) << "no " << field << " in the version resource:\n" << version;

    // The credits name the compiler's runtime built into the program, with the licence texts its
    // licences ask for; the licence names only packages the folder carries, and no Linux paths.
    auto text = [&](const char* name) {
        std::ifstream file(fs::path(release) / name, std::ios::binary);
        return WithoutCarriageReturns(std::string(std::istreambuf_iterator<char>(file), {}));
    };
    const std::string credits = text("CREDITS.txt");
    for (const char* part : {"libstdc++", "libgcc", "winpthreads", "GCC RUNTIME LIBRARY EXCEPTION", "Version 3, 29 June 2007",
                             "Files: mingw-w64-libraries/winpthreads/*",
                             "The above copyright notice and this permission notice shall be\n included in all copies"})
        EXPECT_NE(credits.find(part), std::string::npos) << "CREDITS.txt has no " << part;
    const std::string licence = text("LICENSE.txt");
    EXPECT_NE(licence.find("GNU GENERAL PUBLIC LICENSE\n                       Version 2, June 1991"), std::string::npos);
    EXPECT_EQ(licence.find("/usr/"), std::string::npos) << "LICENSE.txt names a path of a Linux system";
    size_t named = 0;
    for (size_t at = licence.find("\n- "); at != std::string::npos; at = licence.find("\n- ", at + 1))
    {
        const std::string package = licence.substr(at + 3, licence.find(':', at) - at - 3);
        ++named;
        EXPECT_NE(credits.find("\n==== " + package + " ====\n"), std::string::npos)
            << "LICENSE.txt names " << package << ", which the folder does not carry";
    }
    EXPECT_GT(named, 0u) << "LICENSE.txt names none of the packages the folder carries";
}

} // namespace
