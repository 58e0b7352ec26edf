/*
 * Walks the transform tree upwards to build a path and downwards to set layers, and tests tags
 * until the first match. Null or destroyed targets are turned away before anything is read from
 * them.
 */
#include "core/ExtensionObjects.h"

#include <vector>

namespace Extension {

std::string GetPath(const engine::Transform* current, bool parent) {
    if (!current || current->IsDestroyed()) return {};
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* node = current; node; node = node->parent()) chain.push_back(node);
    std::string path;
    // chain runs from current up to the root; the root is the last element
    std::size_t first = chain.size() - 1;
    if (parent) {
        path = "/" + chain[first]->gameObject()->name();
    }
    // Goes from just below the root down to current; the test precedes the decrement because i is
    // unsigned. For Ex/Why/Zed without parent, Why comes first and gets no slash, then "/Zed"
    // follows.
    for (std::size_t i = first; i-- > 0;) {
        if (parent || i + 1 != first) path += '/';
        path += chain[i]->gameObject()->name();
    }
    return path;
}

void SetChildLayer(engine::Transform* t, int layer) {
    if (!t || t->IsDestroyed()) return;
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        child->gameObject()->SetLayer(layer);
        SetChildLayer(child, layer);
    }
}

bool CompareTag(const engine::Component* comp, std::span<const std::string_view> tags) {
    if (!comp || comp->IsDestroyed()) return false;
    for (std::string_view tag : tags) {
        if (comp->CompareTag(tag)) return true;
    }
    return false;
}

bool CompareTag(const engine::Component* comp, std::initializer_list<std::string_view> tags) {
    return CompareTag(comp, std::span<const std::string_view>(tags.begin(), tags.size()));
}

}  // namespace Extension
