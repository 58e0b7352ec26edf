#pragma once
// UIWindowPause: the pause popup of a run. Four tabs show what the player goes live with:
// the character, the gun (with its weapon mastery), the helmet and the body armour, each
// with its name, description and stat rows. The tab last shown is shown again at the next
// opening. From here the player leaves for the lobby (after a confirmation) or opens the
// battle options. A missing player character leaves the tabs and slots as they were.

#include <string>
#include <vector>

#include "data/EnumsChar.h"
#include "engine/object/Ref.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace engine
class GunIcon;
class ItemInfo;
class UIItemAbility;
class UIMainChar;

class UIWindowPause final : public UIWindow {
public:
    enum Tab { kChar = 0, kGun = 1, kHelmet = 2, kBody = 3, kTabCount = 4 };

    // set on the template
    engine::Ref<engine::Label> Title, Desc;
    engine::Ref<engine::RectTransform> RectAvatar;
    engine::Ref<GunIcon> Gun;
    engine::Ref<engine::Image> IconHelmet, IconBody;
    engine::Ref<engine::Image> GradeGun, GradeHelmet, GradeBody;
    engine::Ref<engine::Label> WMLevel;
    engine::Ref<engine::RectTransform> EmptyHelmet, EmptyBody;
    engine::Ref<engine::Button> BtnHelmet, BtnBody;
    // the ring over the shown tab, and the tiles it moves to
    engine::Ref<engine::RectTransform> TabFocus;
    std::vector<engine::Ref<engine::RectTransform>> TabTiles;

    engine::Ref<UIMainChar> MainChar;
    std::vector<engine::Ref<UIItemAbility>> AbilityItems;
    int TabIndex = kChar;

    // Registers the window's template under "UI/Windows/UIWindowPause".
    static void RegisterTemplate();

    void Show() override;
    void OnTab(int index);
    void OnLobby();
    void OnOption();

    void LoadAvatar();
    void LoadItem();
    void OnChar();
    void OnGun();
    void OnHelmet();
    void OnBody();
    void UpdateItemInfo(const ItemInfo* item);
    // row index shows the stat; a type None or an index outside the rows shows nothing
    void SetAbilityData(int index, eOptionType type, float value);
    void ResetAblilty();

private:
    void LoadArmour(const std::string& itemID, engine::Button* tab, engine::Image* icon, engine::Image* grade,
                    engine::RectTransform* empty);
};
