// The object manager's fly-overs: the cargo planes and the bomber dragon's run.

#include "characters/BaseChar.h"
#include "core/UtilScreen.h"
#include "data/CHAR_LV_INFO.h"
#include "engine/render/Camera.h"
#include "world/Cargo.h"
#include "world/Dragon.h"
#include "world/FireData.h"
#include "world/ObjectManager.h"

namespace {

constexpr float kCargoTime = 4.0f;
constexpr float kOrcSoundDelay = 1.0f;
constexpr float kBomberTime = 1.35f;
constexpr float kBomberHeight = 2.0f;
// Written out rather than computed: 1.35 / 4 = 0.3375. Change it together with kBomberTime to keep
// the quarter.
constexpr float kBombDelay = 0.3375f;  // a quarter of the crossing
constexpr const char* kBomberSkin = "bomber_blue";
constexpr const char* kBombingPattern = "82002";

engine::Bounds View() { return Util::GetCameraBounds(engine::Camera::main(), 1.0f, 1.0f); }

float ViewWidth() { return View().size().x; }

}  // namespace

ObjectManager::~ObjectManager() = default;

// Flies diagonally up to the right, from half a view width before the center to a full width past
// it on both axes. With a view 20 wide and the center at (0, 0), the plane goes from (-10, -10) to
// (20, 20) in 4 seconds.
Cargo* ObjectManager::SpawnCargoPlayer(const engine::Vector3& center) {
    const float w = ViewWidth();
    const float h = w * 0.5f;
    const engine::Vector3 c(center.x, center.y, 0.0f);
    return Cargo::Create("cargo_player", kCargoTime, c - engine::Vector3(h, h, 0.0f), c + engine::Vector3(w, w, 0.0f), 0.0f,
                         nullptr);
}

// The path is fixed when this is called, before the delay, so a camera that moves during the wait
// does not shift it. For a view 20 wide centered on (0, 0) it runs from (-20, -20) to (40, 40).
void ObjectManager::SpawnCargoOrc(float delay) {
    const engine::Bounds view = View();
    const float w = view.size().x;
    const engine::Vector3 m(view.center.x, view.center.y, 0.0f);
    StartCoroutine(_SpawnCargo("cargo_orc", delay, m - engine::Vector3(w, w, 0.0f), m + engine::Vector3(2.0f * w, 2.0f * w, 0.0f)));
}

engine::Routine ObjectManager::_SpawnCargo(std::string cargoName, float delay, engine::Vector3 from, engine::Vector3 to) {
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    Cargo::Create(cargoName, kCargoTime, from, to, kOrcSoundDelay, nullptr);
}

void ObjectManager::SpawnBoomberDragon(BaseChar* owner, const engine::Vector3& targetPos) {
    Dragon* dragon = Dragon::Create(kBomberSkin);
    if (!dragon) return;
    const float w = ViewWidth();
    // A level flight 2 units above the target, from one view width left of it to one view width
    // right.
    dragon->Play(targetPos + engine::Vector3(-w, kBomberHeight, 0.0f), targetPos + engine::Vector3(w, kBomberHeight, 0.0f),
                 kBomberTime, nullptr);
    // The bombing pattern is created on the first run and kept for later ones.
    if (!boomberDragon_) boomberDragon_ = FireData::Create(kBombingPattern);
    if (!owner) return;
    const int damage = CHAR_LV_INFO::GetBombingDamage(owner->Level());
    FireAll(owner, boomberDragon_.get(), damage, targetPos, kBombDelay);
}
