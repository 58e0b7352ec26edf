#pragma once
// A fresh headless runtime per test: every object, routine, pending load, loaded asset and
// clock from an earlier test is gone, and the virtual clock starts at 0.

#include <gtest/gtest.h>

#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"

namespace testing_support {

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::ResetForTests(); }
    void TearDown() override { engine::Runtime::ResetForTests(); }

    static void Frames(int count, float delta = engine::Headless::kFrame) { engine::Headless::StepFrames(count, delta); }
};

}  // namespace testing_support
