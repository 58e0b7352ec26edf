#pragma once
// A fresh headless runtime per test: every object, routine, pending load, loaded asset and
// clock from an earlier test is gone, and the virtual clock starts at 0. Templates a test
// registers are dropped after it, so the game's own builders are there for the next test.

#include <gtest/gtest.h>

#include <utility>

#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"

namespace testing_support {

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::ResetForTests();
        templates_ = engine::Resources::TemplatesForTests();
    }
    void TearDown() override {
        engine::Runtime::ResetForTests();
        engine::Resources::RestoreTemplatesForTests(std::move(templates_));
    }

    static void Frames(int count, float delta = engine::Headless::kFrame) { engine::Headless::StepFrames(count, delta); }

private:
    engine::Resources::TemplateSet templates_;
};

}  // namespace testing_support
