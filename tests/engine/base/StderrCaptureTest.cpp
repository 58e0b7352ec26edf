/*
 * Checks that a capture collects what is written to standard error, both through the stdio stream
 * and straight to the descriptor, and that captures nest.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "engine/base/StderrCapture.h"

namespace {

// As a C library prints: straight to the descriptor, and through the stdio stream.
void LibraryPrints(const char* text) {
    std::fprintf(stderr, "%s", text);
    ssize_t written = ::write(STDERR_FILENO, "|", 1);
    (void)written;
}

TEST(StderrCapture, TakesWhatWasPrintedMeanwhileAndRestoresStandardErrorNestingAsItGoes) {
    engine::StderrCapture outer;
    LibraryPrints("before");
    std::string inner;
    {
        engine::StderrCapture capture;
        LibraryPrints("ALSA lib pcm.c: Unknown PCM default\n");
        inner = capture.Finish();
        EXPECT_EQ(capture.Finish(), "") << "taken once";
    }
    LibraryPrints("after");
    EXPECT_EQ(inner, "ALSA lib pcm.c: Unknown PCM default\n|");
    // The ALSA line is absent here: text taken by the inner capture does not reach the outer one
    // as well.
    EXPECT_EQ(outer.Finish(), "before|after|") << "the inner capture gave standard error back";
}

}  // namespace
