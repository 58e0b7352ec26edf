#pragma once
// UIString: a label that shows the localised text of its key (STRING::Get) when its object
// is created, and again on UpdateText (after a change of language, or of the key).

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Label;
}

class UIString final : public engine::Behaviour {
public:
    // set on the template
    std::string key;

    void UpdateText();
    // the label on the same object, kept once found (none without one)
    engine::Label* label();

protected:
    void Awake() override { UpdateText(); }

private:
    engine::Ref<engine::Label> label_;
};
