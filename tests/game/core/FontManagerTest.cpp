// Every font the game draws with must be on the machine, not a stand-in fontconfig picked:
// scripts/setup installs their packages, and a fresh machine that lacks one fails here by
// name rather than in a picture that is missing its numbers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FontManager.h"
#include "engine/ui/FontLibrary.h"
#include "engine/render/TextRaster.h"
#include "world/FloatingTextEffect.h"

namespace {

TEST(FontManagerTest, EveryFontTheGameDrawsWithIsInstalled) {
    const FontManager* fonts = FontManager::Inst();
    ASSERT_NE(fonts, nullptr);
    std::vector<std::string> families = {fonts->Font_Def, fonts->Font_Kor, fonts->Font_Chs, fonts->Font_Cht,
                                         fonts->Font_Jpn, fonts->Font_Tha, std::string(FloatingTextEffect::kFont),
                                         std::string(engine::TextRaster::kDefaultFamily)};
    for (std::string_view fallback : engine::FontLibrary::FallbackFamilies()) families.emplace_back(fallback);
    for (const std::string& family : families) {
        SCOPED_TRACE(family);
        EXPECT_TRUE(engine::FontLibrary::IsInstalled(family)) << engine::FontLibrary::PathFor(family);
    }
    EXPECT_FALSE(engine::FontLibrary::IsInstalled("No Such Family On Air"));
    FontManager::Clear();
}

}  // namespace
