#pragma once
// Builds one rig: bones, slots, skins of region attachments whose pictures it draws, events
// and clips, into a RigOutput. A region's picture is drawn at the region's draw size times
// the pixel density, so the packed sprite fills the region exactly.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Clip.h"
#include "RigKind.h"
#include "Svg.h"

namespace rigs {

// where a region sits on its bone, in rig units and degrees
struct Place {
    float x = 0.0f, y = 0.0f;
    float width = 0.0f, height = 0.0f;
    float rotation = 0.0f;
};

class RigBuilder {
public:
    // pixels per rig unit at 1x: the game shows rigs at half scale and the world at 100
    // pixels per unit, so 50 keeps a picture's pixels the size of the screen's
    static constexpr float kPixelsPerUnit = 50.0f;

    explicit RigBuilder(const std::string& collection, float pixelsPerUnit = kPixelsPerUnit);

    RigBuilder& Bone(const std::string& name, const std::string& parent, float x, float y, float length,
                     float rotation = 0.0f, float scale = 1.0f);
    // `attachment` is the set-up one (empty: none)
    RigBuilder& Slot(const std::string& name, const std::string& bone, const std::string& attachment);

    // a picture the size of `place`, to draw into
    Svg Canvas(const Place& place) const;
    // a region showing `image`, drawn by `svg` when the image is not drawn yet (images are
    // shared by name: the first drawing of a name is the one kept)
    RigBuilder& Region(const std::string& skin, const std::string& slot, const std::string& attachment, const Place& place,
                       const std::string& image, const Svg& svg);
    RigBuilder& Region(const std::string& skin, const std::string& slot, const std::string& attachment, const Place& place,
                       const std::string& image, const std::function<void(Svg&)>& draw);
    // an attachment that shows nothing
    RigBuilder& EmptyRegion(const std::string& skin, const std::string& slot, const std::string& attachment);
    bool HasImage(const std::string& image) const { return output_.images.count(image) != 0; }

    RigBuilder& Events(const std::vector<std::string>& names);
    RigBuilder& Animation(const std::string& name, const Clip& clip);
    // a clip written for a wider rig: the keys of bones and slots this rig lacks, and events it
    // does not declare, are dropped
    RigBuilder& AnimationOfThisRig(const std::string& name, const Clip& clip);
    // a picture of the collection that no region of the rig shows (the game puts it in a slot)
    RigBuilder& Image(const std::string& name, const Svg& svg);

    RigOutput Finish();

private:
    float pixelsPerUnit_;
    RigOutput output_;
    std::set<std::string> bones_;
    std::set<std::string> slots_;
    std::set<std::string> events_;
};

}  // namespace rigs
