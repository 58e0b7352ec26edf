// `cmake --install` gives a runnable game: the game and the cloud server, their resources
// where the installed game looks for them, the launcher entry and the icon.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Texture.h"
#include "support/CommandRun.h"
#include "support/OwnDataFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Installs the build tree into a temporary prefix, checks the files, icon and launcher entry found
// there, then starts both installed programs from that prefix. The order matters, since each later
// check reads what the install step wrote.
TEST(Install, GivesARunnableGameWithItsServerResourcesLauncherAndIcon) {
    testing_support::TempFolder prefix("install");
    const fs::path build = fs::path(ONAIR_BINARY).parent_path();
    // The single quotes keep a path with spaces as one shell word, and 2>&1 puts error text into
    // the output printed on failure.
    testing_support::CommandRun install = testing_support::RunCommand(
        "cmake --install '" + build.string() + "' --prefix '" + prefix.path().string() + "' 2>&1");
    ASSERT_EQ(install.exitCode, 0) << install.output;

    for (const char* file : {"bin/onair", "bin/onair-cloud", "share/onair/resources/Data", "share/onair/resources/Settings/services.json",
                             "share/applications/onair.desktop", "share/icons/hicolor/scalable/apps/onair.svg"}) {
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    }
    auto icon = engine::Texture2D::FromFile((prefix / "share/icons/hicolor/256x256/apps/onair.png").string());
    // Fatal, because the size checks below dereference the icon.
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width(), 256);
    EXPECT_EQ(icon->height(), 256);

    std::ifstream entry(prefix / "share/applications/onair.desktop");
    std::stringstream text;
    text << entry.rdbuf();
    // The newline pins the end of a value: "Exec=onair --x" would fail, while Categories may go on
    // after "Game;".
    for (const char* line : {"[Desktop Entry]\n", "Type=Application\n", "Exec=onair\n", "Icon=onair\n", "Categories=Game;"}) {
        EXPECT_NE(text.str().find(line), std::string::npos) << line;
    }

    const testing_support::OwnDataFolder data;
    // Unsetting ONAIR_RESOURCES for this child process stops a value inherited from the test's
    // environment from standing in for the installed resources.
    testing_support::CommandRun run = testing_support::RunCommand(
        "env -u ONAIR_RESOURCES '" + (prefix / "bin/onair").string() + "' --headless --frames 5 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    testing_support::CommandRun help = testing_support::RunCommand("'" + (prefix / "bin/onair-cloud").string() + "' --help");
    EXPECT_EQ(help.exitCode, 0);
}

}  // namespace
