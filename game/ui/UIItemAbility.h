#pragma once
// UIItemAbility: one stat row: the stat's icon, name and value, and a comparison with what
// the player has ("▲3" in green, "▼3" in red, "=" in yellow) or the new-stat mark.
// A pooled piece too (template "UIItemAbility").

#include <string>
#include <vector>

#include "data/EnumsChar.h"
#include "engine/base/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseUI.h"

class AbilityInfo;

class UIItemAbility : public BaseUI {
public:
    // the line (stat lists) and the tile (the item-box popup's stat strip)
    static constexpr float kWidth = 420.0f;
    static constexpr float kHeight = 64.0f;
    static constexpr float kTileWidth = 74.0f;
    static constexpr float kTileHeight = 124.0f;

    // set on the template
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Label> Name;
    engine::Ref<engine::Label> Value;
    engine::Ref<engine::Label> CompareValue;
    engine::Ref<engine::RectTransform> CompareNew;  // the new-stat mark
    const AbilityInfo* Data = nullptr;

    // A stat without an ability row changes nothing.
    void Set(eOptionType type, float value);
    void Set(const std::string& icon, const std::string& name, const std::string& value);
    virtual void SetValue(eOptionType type, float value);
    // the comparison text of |value| in the stat's format, with the sign of value
    void SetCompare(eOptionType type, float value, bool isNew);
    void SetCompare(const std::string& str, float value, bool isNew);

    // Shows row index of rows set to the stat; an index outside the rows, or the type None,
    // shows nothing.
    static void ShowRow(const std::vector<engine::Ref<UIItemAbility>>& rows, int index, eOptionType type, float value);

    // A row `name` of kWidth x kHeight under parent, placed as UIBuilder::Rect places it.
    template <typename Row = UIItemAbility>
    static Row* Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset) {
        engine::RectTransform* rect = MakeRect(parent, name, anchor, offset);
        Row* row = rect->gameObject()->template AddComponent<Row>();
        row->Build(*rect);
        return row;
    }
    // A tile `name` of kTileWidth x kTileHeight under parent (a layout group places it): the
    // icon over the name, the value and the comparison.
    static UIItemAbility* CreateTile(engine::GameObject& parent, const char* name);
    // Registers the pooled template "UIItemAbility".
    static void RegisterTemplate();

private:
    static engine::RectTransform* MakeRect(engine::GameObject& parent, const char* name, engine::Vector2 anchor,
                                           engine::Vector2 offset);
    void Build(engine::RectTransform& rect);
    void BuildTile(engine::RectTransform& rect);
};
