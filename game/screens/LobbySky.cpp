/*
 * Spawns clouds off the left edge on a game-time timer; Start also spreads a first batch over the
 * sky.
 */
#include "screens/LobbySky.h"

#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Time.h"

void LobbySky::Start() {
    CreateTime = engine::Time::time();
    for (int i = 0; i < 5; ++i) {
        CreateCloud(engine::Random::Range(-3.0f, 3.0f));
        // the first clouds already cover the sky
        const int last = transform()->childCount() - 1;
        if (last < 0) continue;
        engine::Transform* cloud = transform()->GetChild(last);
        engine::Vector3 at = cloud->position();
        // Replaces the off-screen spawn x with an even spread: -10, -6, -2, 2 and 6.
        at.x = static_cast<float>(i) * 4.0f - 10.0f;
        cloud->SetPosition(at);
    }
}

void LobbySky::Update() {
    const float now = engine::Time::time();
    // CreateTime holds when the next pair is due. Counting from now means a long frame yields one
    // pair, not a burst.
    if (CreateTime > now) return;
    CreateTime = now + 2.0f;
    CreateCloud(engine::Random::Range(-1.0f, 3.0f));
    // The two height bands don't overlap, so each pair has one high and one low cloud.
    CreateCloud(engine::Random::Range(-3.0f, -1.5f));
}

void LobbySky::CreateCloud(float y) {
    if (CloudTemplates.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(CloudTemplates.size()));
    engine::Template* prefab = CloudTemplates[static_cast<std::size_t>(pick)].get();
    if (!prefab) return;
    engine::GameObject* cloud = engine::Instantiate(prefab, transform());
    if (!cloud) return;
    cloud->transform()->SetPosition({engine::Random::Range(-13.0f, -12.0f), y, 5.0f});
    cloud->SetActive(true);
}
