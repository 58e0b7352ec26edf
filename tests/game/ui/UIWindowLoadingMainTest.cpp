/*
 * Drives the loading window through one round of show, fill and close, using the registered
 * template, and reads the result from its bar and label.
 */
#include "ui/UIWindowLoadingMain.h"

#include <gtest/gtest.h>

#include "core/STRING.h"
#include "game/ui/WindowFixture.h"

namespace {

class UIWindowLoadingMainTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        UIWindowLoadingMain::RegisterTemplate();
    }
};

TEST_F(UIWindowLoadingMainTest, ShowStartsEmptyAndFillDrivesBarAndLabel) {
    UIWindowLoadingMain* loading = UIWindowManager::Find<UIWindowLoadingMain>();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->Bar);
    ASSERT_TRUE(loading->Label);
    // A bar that is already part full makes the zero after Show a real reset and not just the
    // starting value.
    loading->Bar->SetFillAmount(0.7f);

    loading->Show();
    EXPECT_TRUE(loading->IsShow());
    EXPECT_FLOAT_EQ(loading->Bar->fillAmount(), 0.0f);

    loading->SetFill(0.45f);
    EXPECT_FLOAT_EQ(loading->Bar->fillAmount(), 0.45f);
    // The bar takes the fraction 0.45 as it is, while the label is given 0.45 times 100, that is
    // 45.
    EXPECT_EQ(loading->Label->text(), STRING::GetFormat("txt_loadingbar", 45.0f));
    EXPECT_NE(loading->Label->text().find("45"), std::string::npos) << "the percent, not the fraction";
    loading->Close();
    EXPECT_FALSE(loading->IsShow());
}

}  // namespace
