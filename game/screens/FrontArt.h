#pragma once
// The shared look of the front-end windows (title, quality choice, prologue, hub, lobby
// bar): their colours, a window root stretched over the screen, and the loading bar of a
// scene switch.

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace FrontArt {

inline const engine::Color kPanel{0.17f, 0.2f, 0.31f, 0.94f};  // panel #2c3350
inline const engine::Color kShade{0.06f, 0.07f, 0.12f, 0.62f};
inline const engine::Color kGold{1.0f, 0.79f, 0.2f, 1.0f};     // gold #ffc933
inline const engine::Color kRed{0.94f, 0.29f, 0.29f, 1.0f};    // red #ef4b4b
inline const engine::Color kGreen{0.37f, 0.83f, 0.35f, 1.0f};  // green #5fd35a
inline const engine::Color kBlue{0.25f, 0.55f, 1.0f, 1.0f};    // blue #3f8cff
inline const engine::Color kMana{0.61f, 0.36f, 1.0f, 1.0f};    // mana #9b5cff

// The fixed texts of a window: each label shows its key's text in the current language
// whenever the window becomes active.
class KeyedTexts final : public engine::Behaviour {
public:
    void Add(engine::Label* label, const char* key);

protected:
    void OnEnable() override;

private:
    struct Keyed {
        engine::Ref<engine::Label> label;
        const char* key;
    };
    std::vector<Keyed> texts_;
};

// A panel button `name` of 300 x 62 at the bottom centre of panel, with a currency picture
// (a sprite of the table; none for a plain button) before its label, which price receives.
engine::Button* AddPriceButton(engine::GameObject& panel, const char* name, const engine::Color& color, const char* icon,
                               engine::Label*& price);

// The window's own rectangle, stretched over the whole canvas.
engine::RectTransform* StretchRoot(engine::GameObject& root);

struct LoadingBar {
    engine::RectTransform* Group = nullptr;  // hidden until a load starts
    engine::Image* Fill = nullptr;
    engine::Label* Text = nullptr;
};
// A bar along the bottom of the screen at offset, with its percentage above it; inactive.
LoadingBar AddLoadingBar(engine::GameObject& root, engine::Vector2 offset);

}  // namespace FrontArt
