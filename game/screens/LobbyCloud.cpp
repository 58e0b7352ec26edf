/*
 * Moves a cloud by frame time and destroys it at an accepted trigger or past kEndX; AcceptsTrigger
 * does the choosing, so OnTriggerEnter needs no test of its own and ignores what it met.
 */
#include "screens/LobbyCloud.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Time.h"

bool LobbyCloud::AcceptsTrigger(const engine::Collider& other) const {
    const engine::GameObject* object = other.gameObject();
    return !object->GetComponent<LobbyCloud>() && object->tag() != "lobby_char";
}

void LobbyCloud::OnTriggerEnter(engine::Collider* other) {
    (void)other;
    engine::Destroy(gameObject());
}

void LobbyCloud::Update() {
    transform()->Translate({kSpeed * engine::Time::deltaTime(), 0.0f, 0.0f});
    if (transform()->position().x > kEndX) engine::Destroy(gameObject());
}
