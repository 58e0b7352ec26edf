/*
 * Supplies the rig text and the one function that turns it into skeleton data, for the skeleton
 * tests to share. A test can pass its own text, or an edited copy of the shared one, through the
 * same function.
 */
#pragma once
// A small rig read through our JSON format: a root, an arm of two bones, three slots (one
// showing an "Empty" image) and clips with events, curves and draw-order keys.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonJson.h"

namespace skeleton_test {

// Tests rely on these exact numbers: the 45 degree setup of "upper", the event times in "fire" and
// the slot order. "swing" states no duration and so lasts until its last key at 0.5. It keys 90 at
// both ends, which holds the angle constant and lets a test see mixing alone.
inline const char* kRig = R"({
  "bones": [
    {"name": "root"},
    {"name": "upper", "parent": "root", "x": 1, "rotation": 45, "length": 1},
    {"name": "lower", "parent": "upper", "x": 1, "length": 1}
  ],
  "slots": [
    {"name": "back", "bone": "root", "attachment": "plate"},
    {"name": "arm", "bone": "upper", "attachment": "sleeve", "color": "ff000080"},
    {"name": "hand", "bone": "lower", "attachment": "none"}
  ],
  "skins": {
    "default": {
      "back": {"plate": {"width": 2, "height": 2}},
      "arm": {"sleeve": {"x": 0.5, "width": 1, "height": 0.25}, "glove": {"width": 0.5, "height": 0.5}},
      "hand": {"none": {"image": "Empty"}, "fist": {"width": 0.3, "height": 0.3, "color": "00ff00"}}
    },
    "red": {"arm": {"sleeve": {"x": 0.5, "width": 1, "height": 0.4}}}
  },
  "events": ["begin", "shoot", "end"],
  "animations": {
    "fire": {
      "duration": 1,
      "events": [{"time": 0, "name": "begin"}, {"time": 0.5, "name": "shoot", "int": 3}, {"time": 1, "name": "end"}]
    },
    "swing": {
      "bones": {"upper": {"rotate": [{"time": 0, "angle": 90}, {"time": 0.5, "angle": 90}]}}
    },
    "curves": {
      "bones": {
        "upper": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 100}]},
        "lower": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 100}]},
        "root": {"rotate": [{"time": 0, "angle": 0, "curve": [0.5, 0, 1, 0.5]}, {"time": 1, "angle": 100}]}
      },
      "slots": {
        "hand": {"attachment": [{"time": 0.5, "name": "fist"}],
                 "color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "00000000"}]}
      },
      "drawOrder": [{"time": 0.5, "offsets": [{"slot": "hand", "offset": -2}]}]
    }
  }
})";

inline std::shared_ptr<const engine::SkeletonData> ReadRig(const std::string& text = kRig) {
    std::string error;
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonJson::Read(text, "test-rig", &error);
    // The reader's message is shown when the text is refused. This has to be EXPECT, since ASSERT
    // cannot be used in a function that returns a value; the caller then receives the null
    // pointer.
    EXPECT_TRUE(data) << error;
    return data;
}

}  // namespace skeleton_test
