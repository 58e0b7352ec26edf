#pragma once
// UITextButton: a button and its caption. When created it finds the button on its object and
// the first label below it (inactive ones included); SetText writes the caption when there is
// one.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

class UITextButton final : public engine::Behaviour {
public:
    engine::Button* GetButton() const { return button_.get(); }
    engine::Label* GetText() const { return text_.get(); }
    void SetText(const std::string& value);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Button> button_;
    engine::Ref<engine::Label> text_;
};
