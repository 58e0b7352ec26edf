/*
 * Restarts a pooled effect on enable and switches its frames off after a one-shot clip ends.
 */
#include "world/EffectAnimation.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/sprites/CollectionSprite.h"
#include "engine/sprites/SpriteCollectionData.h"

void EffectAnimation::OnEnable() {
    std::vector<engine::ParticleSystem*> particles;
    GetComponentsInChildren(particles, false);
    for (engine::ParticleSystem* system : particles) {
        // Particles left from the last use are cleared first, so a reused copy starts empty.
        system->Stop(true);
        system->Play();
    }
    if (!Frames || Clip.frames.empty()) return;
    auto* sprite = Frames->GetComponent<engine::CollectionSprite>();
    if (!sprite) return;
    // the collection is bound on first use, when the art is loaded
    if (!sprite->collection()) sprite->SetSprite(engine::SpriteCollections::Load(Collection), Clip.frames.front());
    // Update switched this renderer off when the previous one-shot ended, so a reused copy needs
    // it on again before the clip plays.
    sprite->spriteRenderer()->SetEnabled(true);
    Frames->Play(Clip);
}

void EffectAnimation::Update() {
    if (!Frames || Clip.loop || Frames->isPlaying()) return;
    if (auto* sprite = Frames->GetComponent<engine::CollectionSprite>()) sprite->spriteRenderer()->SetEnabled(false);
}
