// The front end's texts in every language, kept under build/ as lobby-lang-<language>.png
// (the quality choice, the window with the most text) and lobby-hub-<language>.png (the
// lobby with the hub's button names) for the scripts that break per character.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/EnumUtil.h"
#include "core/eLanguage.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRenderer.h"
#include "game/screens/ScreensFixture.h"
#include "screens/UIWindowLobbyHud.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowSpec.h"
#include "support/WorldScene.h"

namespace {

using screens_test::DrawnScreensFixture;

class FrontWindowsTest : public DrawnScreensFixture {
protected:
    // Draws a frame, keeps it as build/<file>, and counts the pixels of the label colour.
    static int Shoot(const std::string& file, engine::Color32 ink) {
        Frames(1);
        engine::Texture2D frame(1, 1);
        testing_support::SaveShot(file, frame);
        int inked = 0;
        for (const engine::Color32& p : frame.rowsTopDown()) inked += p.r == ink.r && p.g == ink.g && p.b == ink.b;
        return inked;
    }
};

TEST_F(FrontWindowsTest, TheQualityChoiceAndTheHubReadInEveryLanguage) {
    ASSERT_TRUE(EnterLobby());
    Frames(30);
    UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>();
    for (const auto& entry : EnumEntries<eLanguage>()) {
        SCOPED_TRACE(entry.name);
        USER::Option().Language = entry.value;
        std::string code(entry.name);
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

        UIWindowSpec* spec = UIWindowManager::Show<UIWindowSpec>();
        ASSERT_NE(spec, nullptr);
        // the title's gold letters stand in every language
        EXPECT_GT(Shoot("lobby-lang-" + code + ".png", {0xff, 0xc9, 0x33, 255}), 200);
        spec->Close();
        Frames(2);
        if (entry.value == eLanguage::KOR || entry.value == eLanguage::JPN || entry.value == eLanguage::CHS ||
            entry.value == eLanguage::THA) {
            hub->Close();
            hub->Show();
            Frames(2);
            Shoot("lobby-hub-" + code + ".png", {0xff, 0xff, 0xff, 255});
        }
    }
}

}  // namespace
