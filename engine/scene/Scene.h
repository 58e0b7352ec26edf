#pragma once
// Scene: a handle to a loaded scene (or to the set of objects kept across scene loads).
// Value type; compare handles, read the name through the scene manager.

#include <string>

namespace engine {

class Scene {
public:
    static constexpr int kNone = 0;
    // the objects marked DontDestroyOnLoad
    static constexpr int kDontDestroyOnLoad = 1;

    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    bool IsValid() const { return handle_ != kNone; }
    // "" for the start-up scene and for a handle no longer loaded; "DontDestroyOnLoad" for kept objects.
    const std::string& name() const;
    bool isLoaded() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }
    bool operator!=(const Scene& other) const { return handle_ != other.handle_; }

private:
    int handle_ = kNone;
};

}  // namespace engine
