/*
 * Points the standard error descriptor at a temporary file and keeps a duplicate of the old one,
 * which Finish puts back; the destructor calls Finish too. A non-null file_ marks an active
 * capture, so a second Finish returns an empty string.
 */
#include "engine/base/StderrCapture.h"

#include <unistd.h>

namespace engine {

StderrCapture::StderrCapture() {
    // Text buffered earlier must reach the old destination, not the capture.
    std::fflush(stderr);
    file_ = std::tmpfile();
    if (!file_) return;
    saved_ = ::dup(STDERR_FILENO);
    if (saved_ < 0 || ::dup2(::fileno(file_), STDERR_FILENO) < 0) {
        if (saved_ >= 0) ::close(saved_);
        saved_ = -1;
        std::fclose(file_);
        file_ = nullptr;
    }
}

StderrCapture::~StderrCapture() { Finish(); }

std::string StderrCapture::Finish() {
    if (!file_) return {};
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    std::string text;
    std::rewind(file_);
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file_)) > 0;) text.append(buffer, got);
    std::fclose(file_);
    file_ = nullptr;
    return text;
}

}  // namespace engine
