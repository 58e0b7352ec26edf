#pragma once
// LoadMain: the main object of "Load". Its creation resets what an earlier pass left (the
// caches, the pool and five persistent managers: User, UIWindowManager, AtlasManager,
// DataManager, SpriteCollectionManager, in that order) and makes the table registry, the
// server clock and the profile; its first enable applies the quality option, makes the
// other start-up managers and hands over to "Intro". Every other persistent manager
// survives a restart through "Load".

#include "engine/object/Behaviour.h"

class LoadMain final : public engine::Behaviour {
public:
    // The reset that precedes the tables and the profile.
    static void ResetMain();
    // The managers made at the first enable, in order.
    static void InitMgr();

protected:
    void Awake() override;
    void Start() override;
};
