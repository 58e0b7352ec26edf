#pragma once
// Set once any data file fails its integrity check (or passes it and does not decrypt)
// during this run of the application. It is never reset while the application runs, so a
// failure seen at one start-up still refuses runs after a restart through "Load"; the
// lobby reads it when its scene starts. Tables load on more than one thread, so it is
// atomic.

#include <atomic>

class DataParserError {
public:
    static std::atomic<bool> Value;

    // Tests only: a fresh process.
    static void ResetForTests() { Value = false; }
};
