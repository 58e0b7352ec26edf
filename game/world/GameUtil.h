#pragma once
// GameUtil: the shared game rules that several subsystems call.

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/EnumsChar.h"
#include "data/EnumsItem.h"
#include "data/EnumsLook.h"
#include "data/EnumsMonster.h"
#include "engine/base/Mathf.h"
#include "engine/base/Rect.h"
#include "world/GameEnums.h"
#include "data/records/ShopInfo.h"
#include "engine/base/Vector3.h"

namespace engine {
class SkeletonAnimation;
class Template;
class Texture2D;
class Transform;
}
class BaseChar;
class BaseObject;
class FireInfo;
class WeaponInfo;

class GameUtil {
public:
    // rewarded ads: true at once for a player who owns the remove-ads row, else one
    // rewarded-ad request (AdsHelper::ShowReward)
    static void ShowRewardAds(std::function<void(bool)> callback);

    // ---- buying ----
    // Buys a row by its price kind. Gold: after the confirmation, pays and books it, then
    // answers the confirmation's answer. Money: the same, answered through the booking.
    // Ad: a watched ad books it, then answers true. Mana rows are bought elsewhere and get
    // no answer. Sold out, too expensive or no confirmation window: false. A buy asked for
    // while another one's confirmation or advertisement is open answers false at once and
    // leaves the other alone, so every caller hears once and nothing is paid twice.
    static void BuyShop(const ShopInfo* data, std::function<void(bool)> callback);
    // Unlocks a character for its cost after the confirmation; answers true only then.
    static void BuyChar(const std::string& charID, std::function<void(bool)> callback);
    // Whether the player has the amount (a notice says which currency is short).
    static bool IsEnoughCost(eUnlockCostType type, int value);
    static void PayCost(eUnlockCostType type, int value);

    // a money-priced row between its confirmation and its grant
    static bool IsWaitShop;
    static void SetWaitShop(bool value);

    // Whether the lobby is showing with no run under way: bookings are granted at once then,
    // and queued otherwise.
    static bool IsLobbyShowing();

    // the player-facing texts of the shop rules: a toast, and a message box with OK
    static void ShowNotice(const std::string& text);
    static void ShowMessage(const std::string& text);

    // The drawing order of a point on the ground: lower on the screen draws in front (one
    // step per 0.001 of height), and at equal height further right (two steps per unit).
    // Inline: every flying shot asks every physics step.
    static int CalSortingOrder(const engine::Vector3& groundPos) {
        // each term saturates at the int range, and so does their sum: far points keep the
        // order's sign and direction instead of wrapping round
        const std::int64_t sum = static_cast<std::int64_t>(engine::Mathf::RoundToInt(2.0f * groundPos.x)) +
                                 engine::Mathf::RoundToInt(-1000.0f * groundPos.y);
        return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
    }

    // ---- conversions and classifications ----
    // The five gun types map one to one onto masteries and classes; every other value
    // gives None.
    static eOptionType ConvertMastery(eWeaponType type);
    static eCharClassType ConvertClass(eWeaponType type);
    static eWeaponType ConvertWeapon(eCharClassType type);
    // fighting monsters (normal, elite, boss) and objects (objects and the two boxes)
    static bool IsMob(eMonsterType type);
    static bool IsObj(eMonsterType type);
    // the slots drawn on the head, Helmet through R_Ear
    static bool IsHead(eSlotType type);

    // ---- display texts (localised; none for a value without a text) ----
    static std::optional<std::string> GetGradeText(eItemGrade grade);
    static std::optional<std::string> GetItemSubTypeText(eItemSubType type);
    static std::optional<std::string> GetWeaponTypeText(eWeaponType type);
    static std::optional<std::string> GetCreatorButtonText(eCreatorButton button);
    // sprite names, not localised
    static std::optional<std::string> GetCreatorButtonSprite(eCreatorButton button);
    // the award tier of a viewer count; Red from 60,000 and for a negative count
    static eCreatorButton GetCreatorButton(int viewer);
    // an option value as the stat screens show it (whole, percent, levels, shots per second)
    static std::string GetOptionValue(eOptionType type, float value);
    // short form with one decimal and K, M or B from four characters on ("1.2K", "56.7M")
    static std::string ConvertSymbolNumber(std::int64_t number);
    // A whole number with its digits grouped in threes as the current language writes them:
    // "12,345", "12.345" (Indonesian, German, Spanish, Portuguese), "12 345" (French, Russian,
    // with a space that never breaks the line); Spanish and Russian group from five digits on.
    static std::string ConvertGroupNumber(std::int64_t number);

    // ---- monsters ----
    // A monster of the row mobID at pos and level, made through the character registry by the
    // row's character class ("EnemyChar", "PetChar" and "BarrierChar" from the template of the
    // row's behaviour, "ObjectChar" and "BoxChar" from the class's template) and set up once
    // from its row (MobBuilders), with isUpdate. None for an unknown id or class (logged once)
    // or when the registry makes none.
    static BaseChar* CreateMob(const std::string& mobID, int level, const engine::Vector3& pos, bool isUpdate);

    // ---- shots ----
    // One shot of a fire row: the row's monster spawned at pos plus the row's offset, or a
    // pooled bullet from pos along dir, lifted by height when above 0 and started. Nothing
    // for a null row; a bullet the pool cannot give is skipped.
    static void Fire(BaseChar* c, const engine::Vector3& pos, const engine::Vector3& dir, int damage, float control,
                     const WeaponInfo* weaponData, const FireInfo* fireData, BaseObject* target, float height);
    // The damage rule: a critical hit multiplies (rounded, ties to even), the defence takes
    // its share off (rounded the same way), and an accepted hit takes at least 1.
    static int CalDamage(int damage, bool crit, float critDmg, float defence);

    // x by y cells of the rectangle, row by row from the top, left to right in a row
    static std::vector<engine::Rect> DivideRect(const engine::Rect& rect, int x, int y);

    // ---- skeletons ----
    // A new copy of the rig "Anims/{animName}" under parent, active, at local pos, uniform
    // scale and Euler angles rot in degrees, drawn with the sprite collection scName (the one
    // the rig names when empty); none when the rig cannot be loaded.
    static engine::SkeletonAnimation* LoadAnim(const std::string& animName, const std::string& scName,
                                               engine::Transform* parent, const engine::Vector3& pos, float scale,
                                               const engine::Vector3& rot);
    // A copy of a template holding a rig, placed the same way (active as the template is);
    // none when the template makes no rig.
    static engine::SkeletonAnimation* LoadAnim(const engine::Template* prefab, engine::Transform* parent,
                                               const engine::Vector3& pos, float scale, const engine::Vector3& rot);
    // A copy of a shown rig for the UI: the same rig wearing the source's current look,
    // mirrored, every object under it on the "CharUI" layer; none without a source rig.
    static engine::SkeletonAnimation* LoadUIAnim(engine::SkeletonAnimation* source, engine::Transform* parent,
                                                 const engine::Vector3& pos, float scale, const engine::Vector3& rot);

    // ---- loose textures ----
    // "Textures/low" on the low quality setting, else "Textures"
    static std::string GetTexturePath();
    // the texture of that name in the quality's folder; none when missing
    static engine::Texture2D* LoadTexture(const std::string& textureName);
    // whether the texture exists; the probe does not stay loaded
    static bool ExistsTexture(const std::string& textureName);
};

