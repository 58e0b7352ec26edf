// The control window's template: the joystick at the bottom-left, the shoot and use group
// at the bottom-right with the cool-down buttons around it and the skills beyond them, the
// quick slots and the level-up badge at the bottom centre. Laid out for 1280x720.

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "screens/FrontArt.h"
#include "ui/MobileJoystick_UI.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIFillButton.h"
#include "ui/UIItemSPUse.h"
#include "ui/UIString.h"
#include "ui/UIWindowControl.h"

namespace {

const engine::Color kKeyHint{0.96f, 0.95f, 0.91f, 0.9f};
// Translucent dark tint for the cool-down shade. FillButton draws it with the same sprite as the
// face, so the darkening follows the picture's outline and not a square.
const engine::Color kFillShade{0.06f, 0.07f, 0.12f, 0.55f};
// the bottom lane of the quick slots and the badge, from the screen's centre
constexpr float kLaneX = -100.0f;

// For pictures that are only looked at. Turning raycasts off keeps them from catching the touch
// meant for the button or touch area they lie in. Pictures that must receive the finger are added
// with AddTableImage directly.
engine::Image* HudImage(engine::RectTransform* rect, const char* sprite) {
    engine::Image* image = UIBuilder::AddTableImage(rect, sprite, engine::Color::white(), false);
    image->SetRaycastTarget(false);
    return image;
}

// a small key name in the button's upper-left (or upper-right) corner, for the desktop form
engine::Label* KeyHint(engine::GameObject& button, const char* key, std::vector<engine::Ref<engine::Label>>& hints,
                       bool right = false) {
    // right mirrors the tag: the anchor moves from x 0 to x 1 and the 8 unit inset changes sign,
    // so the gap to the edge stays the same on both sides.
    engine::RectTransform* rect = UIBuilder::Rect(button, "Key", {right ? 1.0f : 0.0f, 1.0f}, {64.0f, 26.0f},
                                                  {right ? -8.0f : 8.0f, -2.0f});
    UIBuilder::AddImage(rect, UIArt::Panel, {0.06f, 0.07f, 0.12f, 0.8f}, true)->SetRaycastTarget(false);
    engine::RectTransform* text = UIBuilder::Fill(*rect->gameObject(), "Text");
    engine::Label* label = UIBuilder::AddLabel(text, 16, kKeyHint, engine::TextAnchor::MiddleCenter);
    label->SetText(key);
    // Every hint goes into the caller's one list, so the window can show or hide all key names
    // together without knowing the buttons they sit on. A hint left out of the list would escape
    // that switch.
    hints.emplace_back(label);
    return label;
}

// A round battle button with its picture and cool-down shade, placed from the bottom-right.
UIFillButton* FillButton(engine::GameObject& root, const char* name, const char* sprite, engine::Vector2 offset, float size,
                         const char* key, std::vector<engine::Ref<engine::Label>>& hints) {
    // The anchor is the parent's bottom-right corner, so callers pass a negative x and a positive
    // y. With the pivot in the middle the offset names the button's centre: Reload at -350, 96
    // with size 104 spans x from -402 to -298.
    engine::RectTransform* rect = UIBuilder::Rect(root, name, {1.0f, 0.0f}, {size, size}, offset);
    rect->SetPivot({0.5f, 0.5f});
    engine::Image* face = UIBuilder::AddTableImage(rect, sprite, engine::Color::white(), false);
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    engine::RectTransform* shade = UIBuilder::Fill(*rect->gameObject(), "Fill");
    engine::Image* fill = UIBuilder::AddTableImage(shade, sprite, kFillShade, false);
    fill->SetRaycastTarget(false);
    // The fill method and amount matter only for a Filled image. An amount of 1 covers the whole
    // face and a smaller one leaves a sector of it clear, which is how the remaining cool-down can
    // be drawn.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Radial360);
    fill->SetFillOrigin(1);
    fill->SetFillAmount(1.0f);
    auto* fillButton = rect->gameObject()->AddComponent<UIFillButton>();
    // The fill button gets hold of the parts built above: the click source, the shade and the
    // face. RegisterTemplate later attaches the click handlers through Btn, so it must be set
    // before this function returns.
    fillButton->Btn = button;
    fillButton->ImgFill = fill;
    fillButton->ActiveFill = false;
    fillButton->TargetGraphics.push_back({face});
    KeyHint(*rect->gameObject(), key, hints);
    return fillButton;
}

engine::Label* Count(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset, int size) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, {120.0f, 36.0f}, offset);
    engine::Label* label = UIBuilder::AddLabel(rect, size, engine::Color::white(), engine::TextAnchor::MiddleCenter);
    return label;
}

// A skill button: a round plate with the skill's icon under its cool-down shade, and the
// heal counter at its foot (hidden until a heal skill shows it).
UIFillButton* SkillButton(engine::GameObject& root, const char* name, engine::Vector2 offset, const char* key,
                          std::vector<engine::Ref<engine::Label>>& hints, engine::Ref<engine::Image>& icon,
                          engine::Ref<engine::Label>& count) {
    UIFillButton* button = FillButton(root, name, "HUD_BUTTON_SKILL", offset, 104.0f, key, hints);
    // Raised 12 above the plate's centre so that the icon leaves the foot of the plate to the
    // counter.
    engine::RectTransform* picture = UIBuilder::Rect(*button->gameObject(), "Icon", {0.5f, 0.5f}, {52.0f, 52.0f}, {0.0f, 12.0f});
    picture->transform()->SetAsFirstSibling();  // under the shade and the key
    // icon and count are references to the window's own fields, so the caller's field is filled
    // here and one helper serves both the skill and the job skill.
    icon = HudImage(picture, "");
    count = Count(*button->gameObject(), "Count", {0.5f, 0.0f}, {0.0f, 4.0f}, 18);
    count->gameObject()->SetActive(false);
    return button;
}

// The two special-use quick slots at the bottom centre, left of the badge's lane.
void BuildQuickSlots(engine::GameObject& root, UIWindowControl& window) {
    // One key name for each slot, indexed by the loop below. The list must hold at least
    // kSPUseSlots entries, so raising that constant needs another key here.
    const char* keys[] = {"1", "2"};
    for (int i = 0; i < UIWindowControl::kSPUseSlots; ++i) {
        const std::string name = "SPUseItem" + std::to_string(i);
        // The pair is centred on kLaneX: slot 0 lies at -100 - 56 = -156 and slot 1 at -156 + 112
        // = -44. At 88 wide each, a gap of 24 stays between them.
        engine::RectTransform* rect =
            UIBuilder::Rect(root, name.c_str(), {0.5f, 0.0f}, {88.0f, 88.0f}, {kLaneX - 56.0f + 112.0f * static_cast<float>(i), 60.0f});
        rect->SetPivot({0.5f, 0.5f});
        UIBuilder::AddImage(rect, UIArt::Panel, {0.17f, 0.2f, 0.31f, 0.9f}, true);
        engine::RectTransform* picture = UIBuilder::Fill(*rect->gameObject(), "Icon", 10.0f, 10.0f, 10.0f, 10.0f);
        auto* slot = rect->gameObject()->AddComponent<UIItemSPUse>();
        slot->Icon = HudImage(picture, "");
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        UIWindowControl* self = &window;
        // i is captured by value, since the loop variable is gone by the time of a click. The same
        // index is the slot's place in SPUseItems, so the slots must be appended in loop order.
        button->SetOnClick([self, i] { self->OnSPUseItem(i); });
        KeyHint(*rect->gameObject(), keys[i], window.KeyHints);
        rect->gameObject()->SetActive(false);
        window.SPUseItems.emplace_back(slot);
    }
}

// One face of the level-up badge: its picture and its localised call to action.
engine::RectTransform* BadgeFace(engine::GameObject& badge, const char* name, const char* sprite, const char* textKey) {
    // Each face fills the whole badge, so the two lie on top of each other and only one may be
    // active at a time.
    engine::RectTransform* face = UIBuilder::Fill(badge, name);
    engine::RectTransform* picture = UIBuilder::Rect(*face->gameObject(), "Icon", {0.0f, 0.5f}, {56.0f, 56.0f}, {14.0f, 0.0f});
    HudImage(picture, sprite);
    // The first inset of 76 is past the picture's offset of 14 plus its width of 56, which keeps
    // the text clear of the picture.
    engine::RectTransform* text = UIBuilder::Fill(*face->gameObject(), "Text", 76.0f, 4.0f, 12.0f, 4.0f);
    engine::Label* label = UIBuilder::AddLabel(text, 20, {1.0f, 0.79f, 0.2f, 1.0f}, engine::TextAnchor::MiddleCenter);
    label->gameObject()->AddComponent<UIString>()->key = textKey;
    return face;
}

// The level-up badge, on a node at the bottom edge left of the centre: put away below the
// edge; the window slides it up into view between the quick slots and the skills.
void BuildBadge(engine::GameObject& root, UIWindowControl& window) {
    // A node without size that fixes the badge's place, so the slide needs to change only the
    // badge's local height. Put away, the badge's centre is at 60 - 100 = -40 and its top at -40 +
    // 38 = -2, just under the screen's edge. Slid in, the centre is at 60 + 150 = 210 and the
    // bottom at 172, above the quick slots, which end at 60 + 44 = 104.
    engine::RectTransform* lane = UIBuilder::Rect(root, "CharStatUpLane", {0.5f, 0.0f}, {0.0f, 0.0f}, {kLaneX, 60.0f});
    lane->SetPivot({0.5f, 0.5f});
    engine::RectTransform* badge = UIBuilder::Rect(*lane->gameObject(), "CharStatUp", {0.5f, 0.5f}, {300.0f, 76.0f});
    badge->SetPivot({0.5f, 0.5f});
    badge->transform()->SetLocalPosition({0.0f, UIWindowControl::kBadgeAwayY, 0.0f});
    UIBuilder::AddImage(badge, UIArt::Panel, {0.17f, 0.2f, 0.31f, 0.95f}, true);
    // The group's alpha applies to the plate, the faces and the key tag together, so a blink needs
    // to change one value only.
    window.CharStatUpGroup = badge->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* button = badge->gameObject()->AddComponent<engine::Button>();
    UIWindowControl* self = &window;
    button->SetOnClick([self] { self->OnLevelUp(); });
    window.LevelUp = BadgeFace(*badge->gameObject(), "LevelUp", "HUD_LEVEL_UP", "txt_control_level_up");
    window.JobUpgrade = BadgeFace(*badge->gameObject(), "JobUpgrade", "HUD_JOB_UP", "txt_control_job_up");
    // The badge starts with the level-up face. Code that shows the job face must hide the other
    // one.
    window.JobUpgrade->gameObject()->SetActive(false);
    KeyHint(*badge->gameObject(), "TAB", window.KeyHints, true);  // clear of the badge's picture
    window.CharStatUp = badge;
}

void BuildJoystick(engine::GameObject& root, UIWindowControl& window) {
    engine::RectTransform* node = UIBuilder::Fill(root, "Joystick");
    // The node stays inactive while its parts are wired, so that the joystick component does not
    // start up with empty references. It is switched on again once touchRect, the last of them, is
    // set.
    node->gameObject()->SetActive(false);
    auto* stick = node->gameObject()->AddComponent<MobileJoystick_UI>();
    MobileJoystick_UI::JoystickButton& b = stick->moveTouch;
    engine::RectTransform* base = UIBuilder::Rect(*node->gameObject(), "Base", {0.0f, 0.0f}, {220.0f, 220.0f}, {210.0f, 200.0f});
    base->SetPivot({0.5f, 0.5f});
    b.backgroundCircle = HudImage(base, "HUD_JOYSTICK_BASE");
    const struct {
        const char* name;
        engine::Vector2 at;
        engine::Vector3 flip;
    } quads[] = {{"TL", {-58, 58}, {1, 1, 1}}, {"TR", {58, 58}, {-1, 1, 1}}, {"BL", {-58, -58}, {1, -1, 1}}, {"BR", {58, -58}, {-1, -1, 1}}};
    // Must keep the order of quads, as one index picks both. A single arrow picture, drawn for the
    // top-left, serves all four corners: a scale of -1 in x mirrors it to the right, in y to the
    // bottom.
    engine::Ref<engine::Image>* slots[] = {&b.TL, &b.TR, &b.BL, &b.BR};
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* q = UIBuilder::Rect(*base->gameObject(), quads[i].name, {0.5f, 0.5f}, {96.0f, 96.0f}, quads[i].at);
        q->transform()->SetLocalScale(quads[i].flip);
        *slots[i] = HudImage(q, "HUD_JOYSTICK_ARROW");
    }
    // Created after the arrows so that it is drawn over them.
    engine::RectTransform* knob = UIBuilder::Rect(*base->gameObject(), "Knob", {0.5f, 0.5f}, {100.0f, 100.0f});
    b.mainButton = HudImage(knob, "HUD_JOYSTICK_KNOB");
    b.mainButton->transform()->SetLocalPosition({0.0f, -2.0f, 0.0f});
    // The touch area is far larger than the visible base: 640 by 720 from the bottom-left corner
    // is the left half of the 1280x720 layout.
    engine::RectTransform* area = UIBuilder::Rect(*node->gameObject(), "TouchRect", {0.0f, 0.0f}, {640.0f, 720.0f});
    area->SetPivot({0.0f, 0.0f});
    b.touchRect = area;
    node->gameObject()->SetActive(true);
    window.Joystick = stick;
}

}  // namespace

void UIWindowControl::RegisterTemplate() {
    // The builder captures nothing and works only on the root it is handed, so each build gets its
    // own window and widgets.
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowControl", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        // The window component comes first because the helpers below store their widgets in its
        // fields. The click handlers keep a plain pointer to it, which holds because the component
        // and the buttons belong to the same object tree.
        auto* window = root.AddComponent<UIWindowControl>();
        BuildJoystick(root, *window);
        std::vector<engine::Ref<engine::Label>>& hints = window->KeyHints;
        // the shoot group and the use group share the big button's place
        engine::RectTransform* shoot = UIBuilder::Rect(root, "CompShoot", {1.0f, 0.0f}, {180.0f, 180.0f}, {-170.0f, 170.0f});
        shoot->SetPivot({0.5f, 0.5f});
        // Raycasts are not turned off here as HudImage would do, because this picture is the
        // surface that takes the finger.
        engine::Image* fire = UIBuilder::AddTableImage(shoot, "HUD_BUTTON_FIRE", engine::Color::white(), false);
        (void)fire;
        window->CompShoot = shoot;
        window->ShootBtn = shoot->gameObject()->AddComponent<engine::Button>();
        UIWindowControl* self = window;
        auto* trigger = shoot->gameObject()->AddComponent<engine::EventTrigger>();
        // Shooting is a held state, so the press and the release are reported separately. A click
        // would arrive only once, after the finger is lifted, and could not sustain fire.
        trigger->Add(engine::EventTriggerType::PointerDown, [self](const engine::PointerEventData&) { self->OnShoot(true); });
        trigger->Add(engine::EventTriggerType::PointerUp, [self](const engine::PointerEventData&) { self->OnShoot(false); });
        KeyHint(*shoot->gameObject(), "SPACE", hints);
        window->AmmoCount = Count(*shoot->gameObject(), "AmmoCount", {0.5f, 0.0f}, {0.0f, 44.0f}, 30);
        window->AmmoTotal = Count(*shoot->gameObject(), "AmmoTotal", {0.5f, 0.0f}, {0.0f, 14.0f}, 18);
        // Same anchor, size and offset as CompShoot. It starts hidden so that the shoot group has
        // the place, and the two should not be active together.
        engine::RectTransform* func = UIBuilder::Rect(root, "CompFunc", {1.0f, 0.0f}, {180.0f, 180.0f}, {-170.0f, 170.0f});
        func->SetPivot({0.5f, 0.5f});
        UIBuilder::AddTableImage(func, "HUD_BUTTON_USE", engine::Color::white(), false);
        window->CompFunc = func;
        window->FuncBtn = func->gameObject()->AddComponent<engine::Button>();
        window->FuncBtn->SetOnClick([self] { self->OnFunc(); });
        KeyHint(*func->gameObject(), "E", hints);
        func->gameObject()->SetActive(false);

        // The four buttons curve around the big button's centre at -170, 170. Reload is 180 left
        // and 74 down from it, about 195 away, and Swap is 90 right and 195 up, about 215 away.
        // Moving the big button means moving these as well.
        window->ReloadBtn = FillButton(root, "Reload", "HUD_BUTTON_RELOAD", {-350.0f, 96.0f}, 104.0f, "R", hints);
        window->GrenadeBtn = FillButton(root, "Grenade", "HUD_BUTTON_GRENADE", {-345.0f, 250.0f}, 104.0f, "G", hints);
        window->DashBtn = FillButton(root, "Dash", "HUD_BUTTON_DASH", {-225.0f, 365.0f}, 104.0f, "SHIFT", hints);
        window->SwapBtn = FillButton(root, "Swap", "HUD_BUTTON_SWAP", {-80.0f, 365.0f}, 96.0f, "Q", hints);
        // The handlers sit on the inner Button and lead to the window's methods, so the check for
        // a running cool-down belongs there and not in the template.
        window->ReloadBtn->Btn->SetOnClick([self] { self->OnReload(); });
        window->GrenadeBtn->Btn->SetOnClick([self] { self->OnGrenade(); });
        window->DashBtn->Btn->SetOnClick([self] { self->OnDash(); });
        window->SwapBtn->Btn->SetOnClick([self] { self->OnSwapWeapon(); });
        window->GrenadeCount = Count(*window->GrenadeBtn->gameObject(), "Count", {0.5f, 0.0f}, {0.0f, 6.0f}, 20);
        // the skills on an outer ring, left of reload and grenade
        window->SkillBtn = SkillButton(root, "Skill", {-500.0f, 110.0f}, "F", hints, window->SkillIcon, window->SkillCount);
        window->JobSkillBtn =
            SkillButton(root, "JobSkill", {-490.0f, 262.0f}, "C", hints, window->JobSkillIcon, window->JobSkillCount);
        window->SkillBtn->Btn->SetOnClick([self] { self->OnSKill(); });
        window->JobSkillBtn->Btn->SetOnClick([self] { self->OnJobSkill(); });
        // Starts hidden, unlike the skill button, and has to be activated before the player can
        // press it.
        window->JobSkillBtn->gameObject()->SetActive(false);
        BuildQuickSlots(root, *window);
        BuildBadge(root, *window);
        // The finished window is left inactive, so building it puts nothing on the screen until it
        // is shown.
        root.SetActive(false);
    });
}
