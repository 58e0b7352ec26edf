// The icons over world objects: an elite's buff icon at its native size over the monster's
// head, given back once through what its hook returns; a dropped special item's bubble,
// hidden until its box lands.

#include <gtest/gtest.h>

#include "characters/EnemyChar.h"
#include "core/AtlasManager.h"
#include "data/ITEM_INFO.h"
#include "core/UtilScreen.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataTestSupport.h"
#include "game/ui/DialogTestSupport.h"
#include "ui/BuffDialog.h"
#include "ui/DropItemDialog.h"
#include "world/BaseDropItem.h"
#include "world/DropItemBox.h"

namespace {

class Crate final : public BaseDropItem {};

class IconDialogsTest : public dialog_test::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        EnemyChar::ResetHooks();
        BuffDialog::RegisterTemplate();
        DropItemDialog::RegisterTemplate();
        // the packed pictures, for the icons' own sizes
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        AtlasManager::RegisterTemplate();
        ASSERT_NE(AtlasManager::Inst(), nullptr);
    }
    void TearDown() override {
        EnemyChar::ResetHooks();
        DropItemBox::ResetHooks();
        DialogFixture::TearDown();
    }
    static engine::Vector2 SizeOf(const engine::Image* image) {
        return image->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta();
    }

    data_test::ShippedTables tables;
};

TEST_F(IconDialogsTest, AnElitesBuffIconSitsOnItsHeadAndIsGivenBackOnce) {
    EnemyChar* elite = MakeChar<EnemyChar>({1.0f, 0.0f, 0.0f}, "elite");
    const auto& show = EnemyChar::GetHooks().ShowEliteDialog;
    ASSERT_TRUE(show);
    std::function<void()> release = show(*elite, "icon_buff_elite");
    BuffDialog* icon = Layer()->GetComponentInChildren<BuffDialog>();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->IsShown());
    EXPECT_EQ(icon->Owner.get(), elite->Trans);
    EXPECT_EQ(icon->Offset, elite->LocalTop);
    ASSERT_TRUE(icon->Icon->gameObject()->activeSelf());
    const engine::Sprite* picture = icon->Icon->resolvedSprite();
    ASSERT_NE(picture, nullptr) << "the elite buff's picture";
    // the picture's own size at one canvas unit per 1x pixel, whatever the page's scale
    const engine::Vector2 own = picture->size() * 100.0f;
    EXPECT_NEAR(SizeOf(icon->Icon.get()).x, own.x, 0.01f) << "the picture's own size";
    EXPECT_NEAR(SizeOf(icon->Icon.get()).y, own.y, 0.01f);

    release();
    EXPECT_TRUE(icon->Removed);
    // the copy's next elite keeps its icon when the first one's release runs again
    std::function<void()> next = show(*elite, "icon_buff_elite");
    ASSERT_TRUE(icon->IsShown());
    release();
    EXPECT_TRUE(icon->IsShown());
    next();
    EXPECT_FALSE(icon->IsShown());
}

TEST_F(IconDialogsTest, ADroppedSpecialItemsBubbleWaitsHiddenOverItsBox) {
    EXPECT_EQ(DropItemDialog::Create(nullptr, ITEM_INFO::Get("60001")), nullptr) << "none for no drop";
    Crate* crate = engine::GameObject::Create("crate")->AddComponent<Crate>();
    const ItemInfo* missile = ITEM_INFO::Get("60001");
    ASSERT_NE(missile, nullptr);
    DropItemDialog* bubble = DropItemDialog::Create(crate, missile);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FALSE(bubble->IsShown()) << "until the box lands";
    EXPECT_EQ(bubble->OwnerDropItem.get(), crate);
    EXPECT_EQ(bubble->Offset, engine::Vector3(0.0f, 0.5f, 0.0f));
    EXPECT_TRUE(bubble->Icon->gameObject()->activeSelf()) << "the item's icon " << missile->Icon();

    crate->Trans->SetPosition({2.0f, 1.0f, 0.0f});
    bubble->SetActive(true);
    const engine::Vector3 at = Util::ScreenPointOf(bubble->MyRect());
    const engine::Vector3 want = Util::WorldToScreenPoint({2.0f, 1.5f, 0.0f});
    EXPECT_NEAR(at.x, want.x, 0.01f) << "placed over the box when shown";
    EXPECT_NEAR(at.y, want.y, 0.01f);
}

}  // namespace
