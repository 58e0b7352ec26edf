/*
 * Checks that settings are looked up by group and key, where a group is a JSON file under the
 * Settings folder of the resource root. SetUp writes two groups to a temporary folder and points
 * the root there, so the first reads in a test find them. Overrides given as text then win over
 * the file values.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "support/RuntimeFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::Settings;

class SettingsTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        std::filesystem::create_directories(folder / "Settings");
        std::ofstream(folder / "Settings" / "net.json") << R"({"address": "http://a:1", "timeout": 2.5, "on": true})";
        std::ofstream(folder / "Settings" / "broken.json") << "[1, 2";
        engine::Resources::SetRootFolder(folder.path());
    }

    testing_support::TempFolder folder{"settings"};
};

TEST_F(SettingsTest, FileValuesCommandLineOverridesAndFallbacks) {
    EXPECT_EQ(Settings::String("net", "address"), "http://a:1");
    EXPECT_EQ(Settings::Number("net", "timeout"), 2.5);
    EXPECT_TRUE(Settings::Bool("net", "on"));
    EXPECT_EQ(Settings::String("net", "missing", "x"), "x");
    EXPECT_EQ(Settings::Number("net", "address", 7), 7) << "a value of another type gives the fallback";
    EXPECT_EQ(Settings::String("nogroup", "key", "fallback"), "fallback");

    EXPECT_TRUE(Settings::OverrideFromText("net.address=http://b:2"));
    EXPECT_TRUE(Settings::OverrideFromText("net.timeout=9"));
    EXPECT_TRUE(Settings::OverrideFromText("net.on=false"));
    EXPECT_EQ(Settings::String("net", "address"), "http://b:2");
    EXPECT_EQ(Settings::Number("net", "timeout"), 9);
    EXPECT_FALSE(Settings::Bool("net", "on", true));
    // In turn: no dot or equals sign, no equals sign, an empty group, an empty key, and no dot
    // before the equals sign.
    for (const char* bad : {"net", "net.address", ".key=1", "net.=1", "noDot=1"}) {
        EXPECT_FALSE(Settings::OverrideFromText(bad)) << bad;
    }
}

TEST_F(SettingsTest, AFileThatIsNoObjectIsLoggedOnceAndReadsAsEmpty) {
    engine::LogCapture log;
    EXPECT_EQ(Settings::String("broken", "a", "d"), "d");
    // Asks for another key of the same group, so a second load of the broken file would raise the
    // error count to 2.
    EXPECT_EQ(Settings::String("broken", "b", "d"), "d");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SettingsTest, TheShippedGroupsAreObjects) {
    // Leaves the temporary root of SetUp, which holds neither of the groups read below.
    engine::Resources::SetRootFolder({});
    engine::LogCapture log;
    for (const char* group : {"services", "ads"}) {
        // The result is dropped: the lookup is made for the error that a malformed group would
        // log.
        Settings::String(group, "anything");
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_FALSE(Settings::String("ads", "rewardUnitAos").empty());
}

}  // namespace
