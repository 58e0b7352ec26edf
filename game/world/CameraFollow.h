#pragma once
// CameraFollow: the stage camera. It lives on the camera object of the stage scene and, in
// Track, moves smoothly towards the followed transform every frame, kept inside the bounds
// that the map's camera rectangle gives.

#include "core/Singleton.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class CameraFollow final : public Singleton<CameraFollow> {
public:
    enum class State { None = 0, Track = 1 };

    State MyState = State::Track;
    float xSmooth = 5.0f;  // follow rate per second
    engine::Vector3 Offset;
    engine::Vector3 Min;
    engine::Vector3 Max;
    engine::Ref<engine::Transform> Player;

    void Init() { MyState = State::Track; }
    void SetState(State state) { MyState = state; }
    // Puts the camera exactly there and stops following.
    void ResetCamera(const engine::Vector3& pos);
    void SetPlayer(engine::Transform* player, bool force);
    // Puts the camera on the followed point at once, outside the bounds too.
    static void ForceUpdate();
    void SetPos(const engine::Vector3& pos);
    engine::Vector3 CurPos() const;
    // One smoothing step from the camera towards pos + Offset, then the bounds. An axis
    // with Min equal to Max is free; an axis whose bounds cross (a map narrower or lower
    // than the view) holds the middle of the two, the centre of the map's rectangle.
    engine::Vector3 CalPos(const engine::Vector3& pos) const;

    // bounds that keep the main camera's view inside a world rectangle
    static void UpdateMinMax(const engine::Rect& rect);
    // bounds of a map of mapSize tiles centred on the origin
    static void UpdateMinMax(int mapSize, float tileSizeX, float tileSizeY);
    static void UpdateMinMax(float mapW, float mapH, const engine::Vector2& offset);

protected:
    void OnAwake() override { MyState = State::Track; }
    void Update() override;

private:
    static engine::Vector2 ViewSize();
    static void SetBounds(const engine::Vector3& min, const engine::Vector3& max);
};
