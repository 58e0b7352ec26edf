#pragma once
// BaseUI: the base of every UI piece (windows, list cells, rows, dialogs, banners).
//
// Hooks a subclass may rely on:
// - OnAwake: once, when the object first becomes active; the default runs Init.
// - OnEnabled / OnDisabled: each time the object becomes active / inactive.
// - Init: readies the piece for use (clears Removed); owners call it again on reuse.
// - Remove: the piece leaves use (sets Removed); RemovePooly also hands it back to the pool.

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

class UIWindow;

class BaseUI : public engine::Behaviour {
public:
    bool Removed = false;

    engine::Transform* Trans() const { return transform(); }
    // The nearest window on this object or its ancestors, none when there is none; looked
    // up on first use and never refreshed.
    UIWindow* ParentWin();

    engine::RectTransform* MyRect() const;
    engine::RectTransform* ParentRect() const;
    float Width() const { return 100.0f; }
    float Height() const { return 100.0f; }

    virtual void OnAwake();
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    virtual void Init();
    virtual void Remove();
    virtual void RemovePooly();
    // Changes the object's own active flag only when it differs.
    virtual void SetActive(bool active);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<UIWindow> parentWin_;
    bool parentWinLooked_ = false;
};
