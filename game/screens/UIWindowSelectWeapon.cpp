/*
 * Draws a random hand of unlocked weapons into Datas, binds each entry to the card of the same
 * index and hands the picked id to PlayData. Items, Types and Datas are parallel lists: index i
 * means the same card in all three. The template creates cards and type labels, and Show collects
 * the cards once, then refills them on later showings.
 */
#include "screens/UIWindowSelectWeapon.h"

#include "core/UtilRandom.h"
#include "data/SOUND_INFO.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "data/WEAPON_INFO.h"
#include "data/records/WeaponInfo.h"
#include "profile/USER.h"
#include "screens/RunArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIItemSelectWeapon.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"

void UIWindowSelectWeapon::Show() {
    Datas = USER::UnlockedWeapons();
    Util::Rand(Datas, kChoices);
    if (Items.empty()) {
        std::vector<UIItemSelectWeapon*> cards;
        gameObject()->GetComponentsInChildren(cards, true);
        Items.assign(cards.begin(), cards.end());
    }
    for (int i = 0; i < kChoices; ++i) UpdateItem(i);
    UIWindow::Show();
}

void UIWindowSelectWeapon::UpdateItem(int index) {
    if (index < 0 || index >= static_cast<int>(Items.size()) || index >= static_cast<int>(Datas.size())) return;
    UIItemSelectWeapon* card = Items[index].get();
    if (!card) return;
    // The callback holds its own copy of the id, so it does not depend on Datas, which the next
    // Show replaces.
    const std::string id = Datas[index];
    card->SetData(id, [this, id] { OnPick(id); });
    if (index < static_cast<int>(Types.size())) {
        const WeaponInfo* weapon = WEAPON_INFO::Get(id);
        // An id without a weapon row, or a type without a text, leaves the label empty.
        UIBuilder::SetText(Types[index].get(), weapon ? GameUtil::GetWeaponTypeText(weapon->WeaponType).value_or("") : "");
    }
}

void UIWindowSelectWeapon::OnPick(const std::string& weaponID) {
    // A click that arrives when the window is no longer showing must not change the weapon.
    if (!IsShow()) return;
    PlayData::Inst()->SetWeapon(weaponID);
    SOUND_INFO::Play("BT_COMMON_SOUND");
    Close();
}

void UIWindowSelectWeapon::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowSelectWeapon", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        auto* window = RunArt::Popup<UIWindowSelectWeapon>(root, 0.6f, texts);
        window->IsLockEsc = true;
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {820.0f, 560.0f}, "txt_select_weapon_title");
        engine::GameObject& panel = *bg->gameObject();
        texts->Add(RunArt::Text(panel, "Desc", {0.5f, 1.0f}, {740.0f, 44.0f}, {0.0f, -88.0f}, 26, RunArt::kMuted,
                                engine::TextAnchor::MiddleCenter),
                   "txt_select_weapon_desc");
        for (int i = 0; i < kChoices; ++i) {
            const std::string name = "Weapon" + std::to_string(i + 1);
            // For i = 0, 1, 2 the x offsets are -240, 0 and 240. The type label uses the same
            // offset, which keeps it under its card.
            UIItemSelectWeapon::Create(panel, name.c_str(), {0.5f, 0.0f}, {(i - 1) * 240.0f, 70.0f});
            window->Types.emplace_back(RunArt::Text(panel, "Type", {0.5f, 0.0f}, {220.0f, 36.0f}, {(i - 1) * 240.0f, 26.0f}, 24,
                                                    FrontArt::kGold, engine::TextAnchor::MiddleCenter));
        }
        root.SetActive(false);
    });
}
