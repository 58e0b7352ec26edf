#pragma once
// IntroMain: the main object of "Intro". On the first run (no quality chosen yet) it shows
// the quality choice, which restarts the game. Otherwise it shows the title and runs the
// start-up steps one after the other: the cloud service with the server clock and the
// daily reset of purchase limits, the ads' consent and start-up, the game-services sign-in
// and the store version check; then the title waits for its tap.
//
// Each step waits for its service's answer, testing every 0.1 s, but never longer than
// StepTimeout seconds (the setting "services.startStepTimeoutSeconds", 10 by default):
// a step whose answer does not come goes on as its failure, and a later answer changes
// nothing. After a restart through "Load" the steps whose managers survived end at once.

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

class UIWindowIntroMain;

class IntroMain final : public engine::Behaviour {
public:
    static constexpr float kDefaultStepTimeout = 10.0f;

    engine::Ref<UIWindowIntroMain> IntroWin;
    float StepTimeout = kDefaultStepTimeout;

protected:
    void Awake() override;
    void Start() override;

private:
    // shared by a step's routine and its callbacks
    struct Wait {
        bool wait = false;
        bool gaveUp = false;
    };

    engine::Routine _StartStep();
    engine::Routine _StepFirebase();
    engine::Routine _StepAdmob();
    engine::Routine _StepLogin();
    engine::Routine _StepVersion();
    // Tests the flag every 0.1 s until it clears or the time-out passes (then gaveUp).
    engine::Routine Poll(std::shared_ptr<Wait> wait, const char* step);
};
