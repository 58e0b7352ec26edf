#pragma once
// UIItemSystem: one row of the system-message feed: an optional stat icon and the message. It
// asks to be removed 5 s of game time after it was set.

#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class Transform;
}

class UIItemSystem final : public engine::Behaviour {
public:
    using RemoveCallback_t = std::function<void(UIItemSystem*)>;

    static constexpr float kLifeTime = 5.0f;

    engine::Ref<engine::RectTransform> MyRect;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Label> Contents;
    RemoveCallback_t RemoveCallback;
    float EndTime = 0.0f;

    // a row from the pool under parent; none without a pool
    static UIItemSystem* Create(const std::string& icon, const std::string& msg, engine::Transform* parent,
                                RemoveCallback_t removeCallback);
    // the icon of a stat option from the ability table (none for -1) and the message
    void Show(int optionType, const std::string& msg);
    void Set(const std::string& icon, const std::string& msg);

    static void RegisterTemplate();

protected:
    void Update() override;
};
