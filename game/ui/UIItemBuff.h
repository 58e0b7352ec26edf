#pragma once
// UIItemBuff: a timed buff's icon with the seconds left ("4s", to the nearest second); it goes
// back to the pool when the time is up.

#include <string>

#include "engine/object/Ref.h"
#include "ui/BaseUI.h"

namespace engine {
class Image;
class Label;
class Transform;
}

class UIItemBuff final : public BaseUI {
public:
    // the buff area of the battle status window; the dialog layer while there is none
    static inline engine::Ref<engine::Transform> Area;

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Label> RemainTime;
    float EndTime = 0.0f;

    static UIItemBuff* Create(const std::string& icon, float duration);
    void Set(const std::string& icon, float duration);
    // the seconds left as the icon shows them
    static std::string RemainText(float remaining);

    static void RegisterTemplate();

protected:
    void Update() override;
};
