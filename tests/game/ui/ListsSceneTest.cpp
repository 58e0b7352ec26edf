// The list window and the item rows drawn off-screen with the shipped tables, texts and art:
// a long equipment list scrolled to its middle in three languages, and the small rows side by
// side. The frames are kept as build/lists-*.png for a person to look at.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/AtlasManager.h"
#include "core/ExtensionSkeleton.h"
#include "core/ProjectLayers.h"
#include "data/WEAPON_INFO.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "world/AnimObject.h"
#include "world/DropItemBoxData.h"
#include "world/SortingLayerUtil.h"
#include "ui/UIPopupItemBox.h"
#include "core/Pool_World.h"
#include "core/STRING.h"
#include "core/UtilStrings.h"
#include "data/ITEM_INFO.h"
#include "data/SPRITE_INFO.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UIRenderer.h"
#include "game/data/DataTestSupport.h"
#include "game/ui/WindowFixture.h"
#include "support/PlaceSprite.h"
#include "profile/USER.h"
#include "support/TempFolder.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemAbility.h"
#include "ui/UIItemCharStat.h"
#include "ui/UIItemEquipment.h"
#include "ui/UIItemLanguage.h"
#include "ui/UIItemNotification.h"
#include "ui/UIItemResultStage.h"
#include "ui/UIItemSelectWeapon.h"
#include "ui/UIItemUnlockCollection.h"
#include "ui/UIItemUpgradeJob.h"
#include "ui/UIWindowScrollView.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"
#include "world/PoolTemplates.h"

namespace {

// an equipment list's cell: the item's icon cell, its name in its grade's colour, the grade
// and the kind, a badge on the ones not owned yet
class LayoutItemGallery final : public BaseLayoutItem {
public:
    engine::Ref<UIItemEquipment> Item;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Kind;
    engine::Ref<UIItemNotification> Badge;

    // Defined below the window class, because the body needs the complete UIWindowGallery and that
    // class takes this one as its template argument.
    void Init(UIWindow* parentWin, engine::Transform* parent, int index) override;
};

// The list holds plain pointers into the item table and owns nothing, so the table has to outlive
// the window.
class UIWindowGallery final : public UIWindowScrollView<const ItemInfo*, LayoutItemGallery> {};

// Fills one cell for the given index. The data is fetched back from the window, so the window's
// DataList must be filled before its cells are made.
void LayoutItemGallery::Init(UIWindow* parentWin, engine::Transform* parent, int index) {
    BaseLayoutItem::Init(parentWin, parent, index);
    // Under any other kind of window the cast gives null, which is then handled like an index
    // without data.
    auto* list = dynamic_cast<UIWindowGallery*>(parentWin);
    const ItemInfo* data = list ? list->GetData(index) : nullptr;
    // Set before the null check on purpose: a cell given no item empties its picture, where an
    // early return would leave the old one.
    Item->Set(data, nullptr);
    if (!data) return;
    UIBuilder::SetText(Name.get(), ITEM_INFO::GetName(data).value_or(""));
    Name->SetColor(GameColor::GetGrade(data->ItemGrade));
    UIBuilder::SetText(Kind.get(), "[" + GameUtil::GetGradeText(data->ItemGrade).value_or("") + "]  " +
                                       GameUtil::GetItemSubTypeText(data->ItemSubType).value_or(""));
    // The count comes from the index alone: index 3 shows 4, index 10 shows 1, index 17 shows 3.
    // Every other index gets 0, which hides the badge, so badged and plain cells both appear.
    Badge->SetCount(index % 7 == 3 ? index % 5 + 1 : 0);
}

// Builds the cell from code and registers it by name. The name must match the pool entry in SetUp,
// and the fields set here are the ones Init writes through.
void RegisterGalleryCell() {
    engine::Resources::RegisterTemplate("LayoutItemGallery", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        // 640 wide, so that with the two paddings of 10 it fills the 660 of the scroll list.
        rect->SetSizeDelta({640.0f, 112.0f});
        UIBuilder::AddImage(rect, UIArt::Panel, engine::Color(0.17f, 0.2f, 0.31f, 1.0f), true);
        auto* cell = root.AddComponent<LayoutItemGallery>();
        // A cell of 96 in a row of 112 leaves 8 above and below. With its offset of 8 it ends at
        // 104, short of the texts that begin at 120.
        cell->Item = UIItemEquipment::Create(root, "Item", {0.0f, 0.5f}, 96.0f, {8.0f, 0.0f});
        engine::RectTransform* name = UIBuilder::Rect(root, "Name", {0.0f, 1.0f}, {480.0f, 48.0f}, {120.0f, -10.0f});
        cell->Name = UIBuilder::AddLabel(name, 30, engine::Color::white(), engine::TextAnchor::MiddleLeft);
        // Names differ in length between languages, so the label may shrink from 30 down to 18 to
        // stay in its box.
        cell->Name->SetBestFit(true, 18, 30);
        engine::RectTransform* kind = UIBuilder::Rect(root, "Kind", {0.0f, 0.0f}, {480.0f, 40.0f}, {120.0f, 12.0f});
        cell->Kind = UIBuilder::AddLabel(kind, 22, engine::Color(0.6f, 0.64f, 0.71f, 1.0f), engine::TextAnchor::MiddleLeft);
        cell->Badge = UIItemNotification::Create(root, "Badge", {1.0f, 1.0f}, {-10.0f, -10.0f});
    });
}

// Sets up what a real frame needs: shipped tables and art, a pool that knows the gallery cell, and
// an off-screen renderer of 1280 by 720. A failed ASSERT in SetUp skips the test body, but
// TearDown still runs.
class ListsScene : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Comes before the atlas template and the tables, as both shipped art and shipped data are
        // wanted here.
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        engine::PreferenceStore::ResetShared(folder_.path() / "prefs.json");
        tables_ = std::make_unique<data_test::ShippedTables>();
        AtlasManager::RegisterTemplate();
        ASSERT_NE(AtlasManager::Inst(), nullptr);
        RegisterGalleryCell();
        // Static, so the entry outlives SetUp whatever the registration keeps of it. The cell's
        // template is registered just above, before the pool that names it is first asked for.
        static const PoolEntry world[] = {{"ui", "LayoutItemGallery", 1}};
        RegisterPoolTemplates(world, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        std::string error;
        // The error text is printed with the failed assertion, so a machine that cannot open an
        // off-screen renderer says why.
        auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
        engine::UIRenderer::Install();
        canvas_ = Manager()->UINode->gameObject();
    }
    // the backdrop of a window: the broadcast's dark studio blue
    void Backdrop() {
        // The brightest channel is 0.13, about 33 of 255. That is far below the 150 at which Shot
        // counts a pixel, so the backdrop alone never passes a test.
        UIBuilder::AddImage(UIBuilder::Fill(*canvas_, "Backdrop"), UIArt::Square, engine::Color(0.07f, 0.08f, 0.13f, 1.0f), false);
    }
    void TearDown() override {
        // The language is shared state: without this, tests that run later and compare English
        // texts would meet the last language used here.
        STRING::SetDefaultLanguage(eLanguage::ENG);
        // The popup test's hook refers to a player on its stack. Clearing here covers the case
        // where an ASSERT leaves that test before its own Clear.
        UIPopupItemBoxHooks::Clear();
        SPRITE_INFO::SetAtlasLoader({});  // the atlas cache's loader goes with its test
        tables_.reset();
        engine::PreferenceStore::ResetShared();
        WindowFixture::TearDown();
    }

    // the frame, kept as build/<file>; the count of pixels that are neither backdrop nor black
    int Shot(const std::string& file) {
        // Runs two frames, so that changes made just before the call are laid out and drawn before
        // the picture is read.
        Frames(2);
        engine::Texture2D frame(1, 1);
        // An EXPECT, since an ASSERT can only be used in functions that return void and this one
        // returns the count.
        EXPECT_TRUE(engine::Graphics::ReadScreen(frame));
        const auto png = frame.EncodeToPNG();
        std::ofstream(std::string(ONAIR_RESOURCES_DIR) + "/../" + file, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        int lit = 0;
        // A pixel counts once when any channel is above 150. White text and the grey of the kind
        // label (0.71, about 181) count; the panels, at most 0.31 or about 79, do not.
        for (const engine::Color32& p : frame.rowsTopDown()) lit += p.r > 150 || p.g > 150 || p.b > 150;
        return lit;
    }

    // the texts' language, as the profile's option gives it
    static void UseLanguage(eLanguage language) {
        // The language lives in two places, the text table's default and the profile's option.
        // Both are set, so code reading either one agrees.
        STRING::SetDefaultLanguage(language);
        USER::Option().Language = language;
    }

    testing_support::TempFolder folder_{"lists-scene"};
    std::unique_ptr<data_test::ShippedTables> tables_;
    engine::GameObject* canvas_ = nullptr;
};

TEST_F(ListsScene, ALongEquipmentListScrolledToItsMiddleInThreeLanguages) {
    Backdrop();
    // The window is built anew for each language, after the switch, because a cell writes its
    // texts once, in Init. The backdrop stays for all three.
    for (eLanguage language : {eLanguage::ENG, eLanguage::JPN, eLanguage::THA}) {
        UseLanguage(language);
        engine::GameObject* root = UIBuilder::Fill(*canvas_, "UIWindowGallery")->gameObject();
        auto* window = root->AddComponent<UIWindowGallery>();
        engine::RectTransform* panel = UIBuilder::Rect(*root, "Panel", {0.5f, 0.5f}, {700.0f, 680.0f});
        UIBuilder::AddImage(panel, UIArt::Panel, engine::Color(0.11f, 0.13f, 0.2f, 1.0f), true);
        engine::RectTransform* title = UIBuilder::Rect(*panel->gameObject(), "Title", {0.5f, 1.0f}, {640.0f, 56.0f}, {0.0f, -8.0f});
        UIBuilder::SetText(UIBuilder::AddLabel(title, 32, engine::Color(1.0f, 0.79f, 0.2f, 1.0f), engine::TextAnchor::MiddleCenter),
                           STRING::Get("txt_" + Util::ToLowerInvariant(Util::GetLanguageFlag(language))));
        engine::ScrollRect* scroll =
            UIBuilder::ScrollList(*panel->gameObject(), "Scroll", {0.5f, 0.0f}, {660.0f, 600.0f}, {0.0f, 12.0f}, true, 8.0f);
        scroll->content()->GetComponent<engine::LayoutGroup>()->SetPadding({10.0f, 10.0f, 0.0f, 0.0f});
        // Taken by reference, so the stored addresses point at the table's own rows. A copy here
        // would leave every pointer dangling after its turn.
        for (const ItemInfo& item : ITEM_INFO::Table()->DataList()) {
            if (item.ItemType == eItemType::Weapon || item.ItemType == eItemType::Helmet || item.ItemType == eItemType::Body) {
                window->DataList.push_back(&item);
            }
        }
        // Guards the scroll check: a list short enough to fit its panel would have no middle to
        // scroll to.
        ASSERT_GT(window->DataList.size(), 40u);
        // The data has to be complete by now, as the cells read it by index.
        window->InitList(0, true, true);
        const int middle = static_cast<int>(window->DataList.size()) / 2;
        window->MoveIndex(middle);
        Frames(1);
        // The position runs from 0 to 1 and is only near a half, since a row rather than an exact
        // offset is asked for: 0.4 to 0.6 passes.
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 0.1f) << "scrolled to the middle";
        const std::string name = "lists-equipment-" + Util::ToLowerInvariant(Util::GetLanguageFlag(language)) + ".png";
        // 8000 of 921600 pixels is below one percent. It catches an empty frame or missing texts;
        // how the list looks is left to the person viewing the picture.
        EXPECT_GT(Shot(name), 8000) << name;
        // Removed, and a frame run, before the next language, so that two windows are never drawn
        // over each other.
        engine::Destroy(root);
        Frames(1);
    }
}

TEST_F(ListsScene, TheSmallRowsSideBySide) {
    Backdrop();
    PlayData::Inst()->ResetData();
    UseLanguage(eLanguage::ENG);
    // stat rows of a level-up: one on its way, one a step from the top, one at the top
    const std::pair<eOptionType, int> stats[] = {{eOptionType::Health, 3}, {eOptionType::Damage, 9}, {eOptionType::Range, 10}};
    for (int i = 0; i < 3; ++i) {
        UIItemCharStat::Create(*canvas_, "Stat", {0.0f, 1.0f}, {20.0f, -20.0f - 96.0f * static_cast<float>(i)})
            ->SetData(stats[i].first, stats[i].second, nullptr);
    }
    // stat lines with their comparison
    UIItemAbility::Create(*canvas_, "Ability", {0.0f, 1.0f}, {20.0f, -320.0f})->Set(eOptionType::Defense, 0.12f);
    // Two compared lines: one whose value differs from the other side, 150 against 50, and one
    // with equal values and the last argument turned on, so both forms of the comparison are in
    // the picture.
    UIItemAbility* up = UIItemAbility::Create(*canvas_, "Ability", {0.0f, 1.0f}, {20.0f, -392.0f});
    up->Set(eOptionType::Health, 150.0f);
    up->SetCompare(eOptionType::Health, 50.0f, false);
    UIItemAbility* fresh = UIItemAbility::Create(*canvas_, "Ability", {0.0f, 1.0f}, {20.0f, -464.0f});
    fresh->Set(eOptionType::CritChance, 0.05f);
    fresh->SetCompare(eOptionType::CritChance, 0.05f, true);
    // the result strip: five stages, the third cleared last
    engine::GameObject* strip = UIBuilder::Rect(*canvas_, "Strip", {0.0f, 0.0f}, {420.0f, 80.0f}, {20.0f, 100.0f})->gameObject();
    for (int i = 0; i < 5; ++i) {
        UIItemResultStage* marker = UIItemResultStage::Create(*strip, "Stage", {0.0f, 0.5f}, {20.0f + 76.0f * static_cast<float>(i), 0.0f});
        // Markers 0 to 2 are set as cleared, 3 and 4 as not, and only number 2 is the last one, so
        // a single marker pops. They stand 76 apart, from 20 to 324.
        marker->Set(i < 3);
        marker->SetLast(i == 2, 0.2f);
    }
    UIItemUnlockCollection::RegisterTemplate();
    auto* bonus = engine::Instantiate(engine::Resources::Load<engine::Template>("UIItemUnlockCollection"), canvas_->transform())
                      ->GetComponent<UIItemUnlockCollection>();
    // Positioned after it is created under the canvas, as the template carries no place for this
    // scene.
    bonus->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-430.0f, -300.0f});
    bonus->Set(eOptionType::GoldDrop, 0.1f);
    // weapon cards of the weapon choice
    const char* weapons[] = {"10003", "11004", "12005"};
    for (int i = 0; i < 3; ++i) {
        UIItemSelectWeapon::Create(*canvas_, "Weapon", {0.0f, 1.0f}, {620.0f + 220.0f * static_cast<float>(i), -20.0f})
            ->SetData(weapons[i], nullptr);
    }
    // job cards, the middle one open
    const eWeaponType jobs[] = {eWeaponType::SMG, eWeaponType::AR, eWeaponType::SG};
    for (int i = 0; i < 3; ++i) {
        // Cards 220 apart and 210 wide leave a gap of 10. Only card 1 gets false for its lock, so
        // an open card stands between two locked ones.
        UIItemUpgradeJob* card = UIItemUpgradeJob::Create(*canvas_, "Job", {0.0f, 0.0f}, {610.0f + 220.0f * static_cast<float>(i), 20.0f});
        card->GetComponent<engine::RectTransform>()->SetSizeDelta({210.0f, 370.0f});
        card->Show(jobs[i], i != 1, nullptr);
    }
    // One second passes before the picture, so the last stage's marker is caught at rest and not
    // in the middle of its pop.
    Frames(20, 0.05f);
    EXPECT_GT(Shot("lists-rows.png"), 30000);
}

TEST_F(ListsScene, TheLanguageRowsEachInItsOwnScript) {
    Backdrop();
    // The language in use is the one whose row gets checked below, as in the real list.
    UseLanguage(eLanguage::THA);
    int i = 0;
    for (eLanguage language : {eLanguage::KOR, eLanguage::ENG, eLanguage::JPN, eLanguage::CHT, eLanguage::CHS, eLanguage::IDN,
                               eLanguage::FRC, eLanguage::DEU, eLanguage::RUS, eLanguage::THA, eLanguage::ESP, eLanguage::PRT}) {
        // Three columns, filled row by row: the fifth language (i = 4) lands at x 0 and y -160.
        // Twelve languages make four rows, the lowest at -360.
        UIItemLanguage* row = UIItemLanguage::Create(
            *canvas_, "Language", {0.5f, 1.0f}, {-330.0f + 330.0f * static_cast<float>(i % 3), -60.0f - 100.0f * static_cast<float>(i / 3)});
        UIBuilder::SetText(row->Value.get(), STRING::Get("txt_" + Util::ToLowerInvariant(Util::GetLanguageFlag(language))));
        row->Check(language == eLanguage::THA);
        ++i;
    }
    UIItemNotification* badge = UIItemNotification::Create(*canvas_, "Badge", {0.5f, 0.0f}, {0.0f, 120.0f});
    badge->SetCount(12);
    EXPECT_GT(Shot("lists-languages.png"), 8000);
}

}  // namespace

namespace {

// a box on the stage's ground
class StageBox final : public engine::Behaviour, public IItemBox {
public:
    // Empty until the test fills it. Data() dereferences it unchecked, so it must be set before
    // the box is handed to the popup.
    std::unique_ptr<DropItemBoxData> data;
    const DropItemBoxData& Data() const override { return *data; }
    engine::GameObject* BoxObject() const override { return gameObject(); }
    void Remove() override {}
};

// the player standing on it, wearing a plain helmet with a starter rifle in hand
class StagePlayer final : public IItemBoxPlayer {
public:
    // A helmet gets its own id and any other kind the body armour's, so the popup has something
    // worn to compare the offered item with.
    std::string GetItemID(eItemType type) const override { return type == eItemType::Helmet ? "20001" : "21001"; }
    const WeaponInfo* HeldWeapon() const override { return WEAPON_INFO::Get("11001"); }
    int Ammo() const override { return 24; }
    int Magazine() const override { return 2; }
    void SetItem(const DropItemBoxData&) override {}
    BaseObject* Body() override { return nullptr; }
    engine::Vector3 Position() const override { return {}; }
};

}  // namespace

TEST_F(ListsScene, TheItemBoxPopupOverAStage) {
    // Layers and sorting layers are defined before any sprite is placed, since the props below
    // name theirs as "BG" and "Object".
    ProjectLayers::Define();
    SortingLayerUtil::Init();
    UIPopupItemBox::RegisterTemplate();
    engine::Camera* eye = engine::Camera::main();
    ASSERT_NE(eye, nullptr);
    eye->transform()->SetPosition({1.0f, 0.8f, -10.0f});
    // Taken as half the view's height, 3.6 shows 7.2 units on 720 pixels, or 100 pixels a unit.
    // The tiles reach beyond that on every side.
    eye->SetOrthographicSize(3.6f);
    // a forest field, a tree and a rock, the box on the ground and the player on the box
    const char* tiles[] = {"forest_tile_a1", "forest_tile_b2", "forest_tile_a3", "forest_tile_c1", "forest_tile_a2", "forest_tile_c3"};
    int tile = 0;
    // Five rows, from -5.12 to 5.12. The limit of 5.2 leaves room for rounding, so that the last
    // row is not lost to a sum slightly over 5.12.
    for (float y = -5.12f; y <= 5.2f; y += 2.56f) {
        // Seven tiles a row taken from a cycle of six, so each row starts one picture later than
        // the one below and the field shows no columns.
        for (float x = -7.68f; x <= 10.0f; x += 2.56f) testing_support::PlaceSprite("SC_Ground_Forest", tiles[tile++ % 6], {x, y, 0}, 0, "BG");
    }
    // Props and player get their order from the same function of position, so which of them stands
    // in front follows from where they stand.
    testing_support::PlaceSprite("SC_Ground_Forest", "forest_tree", {-3.5f, 2.2f, 0}, GameUtil::CalSortingOrder({-3.5f, 2.2f, 0}), "Object");
    testing_support::PlaceSprite("SC_Ground_Forest", "forest_rock", {5.0f, 1.0f, 0}, GameUtil::CalSortingOrder({5.0f, 1.0f, 0}), "Object");
    testing_support::PlaceSprite("Game", "radio", {1.8f, -0.2f, 0}, GameUtil::CalSortingOrder({1.8f, -0.2f, 0}), "Object");
    auto* runner = engine::GameObject::Create("runner")->AddComponent<AnimObject>();
    // The group is assigned by hand because the runner is built in code. It lets body and head
    // sort as one object against the props.
    runner->SG = runner->gameObject()->AddComponent<engine::SortingGroup>();
    ASSERT_TRUE(runner->LoadAnim("cha_body_spine_SkeletonData", "MainChar", engine::Vector3::zero(), 1.0f, engine::Vector3::zero()));
    engine::SkeletonAnimation* head =
        GameUtil::LoadAnim("cha_head_spine_SkeletonData", "MainChar", runner->transform(), engine::Vector3::zero(), 1.0f, engine::Vector3::zero());
    runner->Play("gun_idle", 0, true);
    if (head) {
        Extension::Play(head, "gun_idle", 0, true);
        // Order 1 puts the head over the body. A missing head is tolerated, as the popup is the
        // subject here; a missing body is not.
        head->meshRenderer()->SetSortingOrder(1);
    }
    runner->SetPos({1.0f, -0.4f, 0});
    runner->SetSorting(SortingLayerUtil::OBJECT_ID(), GameUtil::CalSortingOrder({1.0f, -0.4f, 0}));

    StagePlayer player;
    // Holds a reference to the local player, so the hook is cleared at the end of the test, before
    // the player goes out of scope.
    UIPopupItemBoxHooks::MainChar = [&player]() -> IItemBoxPlayer* { return &player; };
    // This local type hides the fixture's method of the same name, which is why the call below is
    // written with this->.
    struct Shot {
        eLanguage language;
        const char* item;
        const char* file;
    };
    // One item for each kind of popup: helmet, weapon and body armour, which the player has a
    // counterpart for, and an item of another kind. Each comes in a different language, so four
    // pictures cover both.
    const Shot shots[] = {
        {eLanguage::ENG, "20004", "lists-popup-helmet-eng.png"},
        {eLanguage::KOR, "11004", "lists-popup-weapon-kor.png"},
        {eLanguage::THA, "21005", "lists-popup-body-tha.png"},
        {eLanguage::CHS, "60003", "lists-popup-item-chs.png"},
    };
    for (const Shot& s : shots) {
        UseLanguage(s.language);
        auto* box = engine::GameObject::Create("box")->AddComponent<StageBox>();
        // The data goes in before Show, which receives the box itself and reads its item from
        // there.
        box->data = std::make_unique<DropItemBoxData>(s.item);
        UIPopupItemBox* popup = UIPopupItemBox::Show(box);
        ASSERT_NE(popup, nullptr);
        Frames(10);
        EXPECT_GT(this->Shot(s.file), 20000) << s.file;
        // Closed before the box is destroyed, so the popup never refers to a box that is gone, and
        // the next picture shows only its own popup.
        UIPopupItemBox::Close();
        engine::Destroy(box->gameObject());
    }
    UIPopupItemBoxHooks::Clear();
}
