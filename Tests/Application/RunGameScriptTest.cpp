// The start script on a machine without a display: it builds nothing, names a command that runs
// the game on a virtual display, has installed what that command needs, and says where the
// screenshots go.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace
{

TEST(RunGameScript, WithoutADisplayNamesTheVirtualDisplayCommandAndTheScreenshotFolder)
{
#if defined(GALDMERE_SOURCE_DIR)
    const std::string source = GALDMERE_SOURCE_DIR;
#else
    GTEST_SKIP() << "built without the source folder";
    const std::string source;
#endif
    const std::string config = (std::filesystem::temp_directory_path() / "GaldmereRunGameConfig").string();
    const std::string command = "cd '" + source + "' && env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME='" +
                                config + "' Tools/run-game.sh -n 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status)) << output;
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    EXPECT_NE(output.find("Tools/run-game.sh --xvfb -n"), std::string::npos) << output;
    EXPECT_NE(output.find(config + "/Galdmere/Screenshots"), std::string::npos) << output;
    EXPECT_EQ(output.find("Configuring"), std::string::npos) << "nothing is built without a display: " << output;
    EXPECT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1"), 0) << "the named command's runner is installed";
}

} // namespace
