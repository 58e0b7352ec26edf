#pragma once
// StderrCapture: while one is alive, what anything in the process writes to standard error
// (a library's own diagnostics, printed past our log) goes to a temporary file instead.
// Finish restores standard error and gives the text back, so the caller can route it to
// the log. Captures nest. Main thread only, and only around a short call.

#include <cstdio>
#include <string>

namespace engine {

class StderrCapture {
public:
    StderrCapture();
    // Restores standard error; what was captured and not taken is dropped.
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Restores standard error and returns what was written meanwhile (empty when nothing
    // was, or when standard error could not be redirected).
    std::string Finish();

private:
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};

}  // namespace engine
