#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
    if (!IsInteractable() || !onClick_) return false;
    // A copy: the action may destroy this button (and with it onClick_) while it runs.
    const Action action = onClick_;
    action();
    return true;
}

}  // namespace engine
