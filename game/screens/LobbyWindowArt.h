#pragma once
// The shared build of the lobby's large windows (characters, skins): a dimmed screen with
// one big panel, its title and close button, a row of character tabs, wells, labels and
// the store button with its sale badge; and the refresh of the tabs' names.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "screens/FrontArt.h"

class UIWindow;

namespace LobbyWindowArt {

inline const engine::Color kTab{0.11f, 0.13f, 0.2f, 0.96f};
inline const engine::Color kWell{0.09f, 0.1f, 0.16f, 0.9f};

// The dim and the 1220 x 680 panel of window with its title (a text key) and its close
// button; the panel's object.
engine::GameObject& Frame(engine::GameObject& root, UIWindow& window, FrontArt::KeyedTexts& texts, const char* titleKey);
engine::Label* Text(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset,
                    int fontSize, const engine::Color& color, engine::TextAnchor alignment);
// A tab of group: its plate, the gold frame that shows while it is on.
engine::Toggle* Tab(engine::GameObject& parent, engine::ToggleGroup* group, const char* name, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 offset);
// One named tab per character of the table, along the panel's top, each telling onTab when
// it is turned; a lock mark (hidden) on each when locks is given.
std::vector<engine::Ref<engine::Toggle>> CharTabs(engine::GameObject& panel, const std::function<void(engine::Toggle*)>& onTab,
                                                  std::vector<engine::Ref<engine::Image>>* locks = nullptr);
// The tabs' labels read the characters' names in the current language.
void NameCharTabs(const std::vector<engine::Ref<engine::Toggle>>& tabs, const std::vector<std::string>& charIDs);
// The store button on sale: its price label, and the red badge with the sale percentage.
engine::Button* SaleButton(engine::GameObject& parent, const char* name, engine::Label*& price, engine::Label*& discount);

}  // namespace LobbyWindowArt
