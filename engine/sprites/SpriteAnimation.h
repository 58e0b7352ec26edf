#pragma once
// Sprite frame animations: a clip is a list of sprite names played at a frame rate, once
// or looping; SpriteAnimator plays clips on its object's CollectionSprite in game time.

#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace engine {

struct SpriteAnimationClip {
    std::string name;
    std::vector<std::string> frames;
    float fps = 12.0f;
    bool loop = false;

    int frameCount() const { return static_cast<int>(frames.size()); }
    float length() const { return fps > 0.0f ? static_cast<float>(frames.size()) / fps : 0.0f; }
    // The frame shown at time seconds from the start (-1 for a clip without frames); a clip
    // played once holds its last frame.
    int FrameAt(float time) const;
};

class CollectionSprite;

class SpriteAnimator : public Behaviour {
public:
    void Play(const SpriteAnimationClip& clip);
    void Stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    int currentFrame() const { return frame_; }
    // the clip played last (stopped or not); nullptr before the first Play
    const SpriteAnimationClip* currentClip() const { return hasClip_ ? &clip_ : nullptr; }

protected:
    void Update() override;

private:
    void Show(int frame);

    SpriteAnimationClip clip_;
    float time_ = 0.0f;
    int frame_ = -1;
    bool playing_ = false;
    bool hasClip_ = false;
};

}  // namespace engine
