/*
 * Tests particle emission, lifetime, stopping, time scaling and drawing by stepping whole
 * quarter-second frames. Emitters are configured while inactive and start when activated; tests
 * that change the main settings later stop with clearing and play again, so that the burst is
 * emitted under the new settings. Counts are read from the system itself, while positions, sizes
 * and colours are read from the vertices a recording backend kept after Graphics::Render.
 */
#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

namespace render_test {
namespace {

using engine::ParticleSystem;

// Quarter-second frames: rates and burst times add up exactly.
constexpr float kQuarter = 0.25f;

class ParticleTest : public RenderFixture {
protected:
    // Builds an emitter with a one-second cycle whose particles have no speed of their own, so
    // they move only through gravity or the emitter. The default lifetime of 100 seconds outlasts
    // these tests, so counts then change by emission, clearing or the cap alone.
    ParticleSystem* MakeEmitter(float rate, std::vector<ParticleSystem::Burst> bursts = {}, bool loop = true,
                                float lifetime = 100.0f) {
        engine::GameObject* go = engine::GameObject::Create("emitter");
        go->SetActive(false);  // set up before it plays on awake
        auto* system = go->AddComponent<ParticleSystem>();
        // This is a copy: changes reach the system only through SetMain.
        ParticleSystem::Main main = system->main();
        main.duration = 1.0f;
        main.loop = loop;
        main.startLifetime = {lifetime, lifetime};
        main.startSpeed = {0.0f, 0.0f};
        system->SetMain(main);
        system->SetRateOverTime(rate);
        system->SetBursts(std::move(bursts));
        go->SetActive(true);
        return system;
    }
};

TEST_F(ParticleTest, RateAndBurstsEmitAtTheirTimesInEachCycle) {
    ParticleSystem* steady = MakeEmitter(4.0f);
    ParticleSystem* once = MakeEmitter(0.0f, {{0.0f, 5}, {0.5f, 3}}, false);
    ParticleSystem* looping = MakeEmitter(0.0f, {{0.0f, 2}}, true);
    Frames(1, kQuarter);
    EXPECT_EQ(steady->particleCount(), 1);
    EXPECT_EQ(once->particleCount(), 5);
    // Three frames make 0.75 s: the steady rate has given 4 x 0.75 = 3, and the burst at 0.5 has
    // added 3 to the first 5.
    Frames(2, kQuarter);
    EXPECT_EQ(steady->particleCount(), 3);
    EXPECT_EQ(once->particleCount(), 8);
    Frames(5, kQuarter);  // two seconds in all
    EXPECT_EQ(once->particleCount(), 8);
    // A system that does not loop stops emitting after its one-second cycle, but stays alive while
    // its particles do.
    EXPECT_FALSE(once->isEmitting());
    EXPECT_TRUE(once->IsAlive());
    EXPECT_EQ(looping->particleCount(), 4);  // its burst in both cycles
    EXPECT_EQ(steady->particleCount(), 8);
}

TEST_F(ParticleTest, ParticlesDieAtTheirLifetimeAndThePoolCapsTheCount) {
    ParticleSystem* shortLived = MakeEmitter(0.0f, {{0.0f, 4}}, false, 0.5f);
    ParticleSystem* capped = MakeEmitter(0.0f, {{0.0f, 10}}, false);
    ParticleSystem::Main main = capped->main();
    main.maxParticles = 3;
    capped->SetMain(main);
    // The system already started when MakeEmitter activated it. Clearing and replaying runs the
    // burst of 10 from the start under the cap of 3.
    capped->Stop(true);
    capped->Play();
    Frames(1, kQuarter);
    EXPECT_EQ(shortLived->particleCount(), 4);
    EXPECT_EQ(capped->particleCount(), 3);
    Frames(2, kQuarter);
    // Three frames take the clock to 0.75 s, past the 0.5 s lifetime.
    EXPECT_EQ(shortLived->particleCount(), 0);
    EXPECT_TRUE(shortLived->IsAlive());  // its one cycle has not ended
    Frames(1, kQuarter);
    EXPECT_FALSE(shortLived->IsAlive());
}

TEST_F(ParticleTest, StopEndsEmissionAndClearOrStopWithClearRemovesParticles) {
    ParticleSystem* system = MakeEmitter(4.0f);
    Frames(2, kQuarter);
    system->Stop();
    Frames(2, kQuarter);
    EXPECT_EQ(system->particleCount(), 2);
    // A stopped system still counts as playing while particles remain; isEmitting is what tells
    // that emission ended.
    EXPECT_TRUE(system->isPlaying());
    EXPECT_FALSE(system->isEmitting());
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    system->Play();
    Frames(1, kQuarter);
    EXPECT_EQ(system->particleCount(), 1);
    system->Stop(true);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleTest, SimulationSpeedScalesTheEmittersTime) {
    ParticleSystem* still = MakeEmitter(4.0f);
    still->SetSimulationSpeed(0.0f);
    ParticleSystem* fast = MakeEmitter(4.0f);
    fast->SetSimulationSpeed(2.0f);
    Frames(2, kQuarter);
    EXPECT_EQ(still->particleCount(), 0);
    // Two frames at double speed are 2 x 0.5 = 1 s of emitter time, which at 4 a second gives 4
    // particles.
    EXPECT_EQ(fast->particleCount(), 4);
}

// The centre of the particles drawn, from the first pass's vertices (target pixels).
engine::Vector2 DrawnCentre(const engine::NullBackend& backend) {
    const auto& vertices = backend.passes()[0].list.vertices;
    engine::Vector2 sum;
    for (const auto& v : vertices) sum += engine::Vector2(v.x, v.y);
    return vertices.empty() ? sum : sum / static_cast<float>(vertices.size());
}

TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereBornAndLocalOnesFollow) {
    engine::NullBackend* backend = InstallNullBackend(1280, 720);
    MakeCamera("Camera", {0, 0, -10}, 3.6f);  // 100 pixels a unit, origin at (640, 360)
    ParticleSystem* system = MakeEmitter(0.0f, {{0.0f, 1}}, false);
    Frames(1, kQuarter);
    system->transform()->SetPosition({2, 0, 0});
    engine::Graphics::Render();
    // The emitter moved 2 units after the birth: 640 + 2 x 100 = 840.
    EXPECT_NEAR(DrawnCentre(*backend).x, 840.0f, 0.01f);  // local: moved with the emitter

    system->Stop(true);
    ParticleSystem::Main main = system->main();
    main.simulationSpace = engine::ParticleSimulationSpace::World;
    system->SetMain(main);
    system->Play();
    Frames(1, kQuarter);  // born at (2, 0)
    system->transform()->SetPosition({-2, 0, 0});
    engine::Graphics::Render();
    // The particle stays at its birthplace, x 2; had it followed the emitter to -2 it would be
    // drawn at 440.
    EXPECT_NEAR(DrawnCentre(*backend).x, 840.0f, 0.01f);
}

TEST_F(ParticleTest, GravityPullsDownAndSizeAndColourChangeOverLife) {
    engine::NullBackend* backend = InstallNullBackend(1280, 720);
    MakeCamera("Camera", {0, 0, -10}, 3.6f);
    ParticleSystem* system = MakeEmitter(0.0f, {{0.0f, 1}}, false, 1.0f);
    ParticleSystem::Main main = system->main();
    main.gravityModifier = 1.0f;
    main.startSize = {1.0f, 1.0f};
    system->SetMain(main);
    ParticleSystem::OverLifetime over;
    over.sizeStart = 1.0f;
    over.sizeEnd = 0.0f;
    over.colorStart = engine::Color::white();
    over.colorEnd = engine::Color(1, 1, 1, 0);
    system->SetOverLifetime(over);
    system->Stop(true);
    system->Play();
    Frames(2, kQuarter);  // born in the first frame, half its life gone
    engine::Graphics::Render();
    const auto& vertices = backend->passes()[0].list.vertices;
    // One particle is one quad of four corners.
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_GT(DrawnCentre(*backend).y, 360.0f);                 // fell (y grows downwards on screen)
    // The particle is born at age 0 in the first frame and ages by the second, so its size is 0.75
    // units, or 75 pixels at 100 a unit.
    EXPECT_NEAR(vertices[1].x - vertices[0].x, 75.0f, 0.5f);    // 1 - 0.25 of its size at a quarter of its life
    // Alpha fades from 1 to 0 in the same way: 0.75 x 255 is about 191.
    EXPECT_NEAR(vertices[0].a, 191, 1);
}

}  // namespace
}  // namespace render_test
