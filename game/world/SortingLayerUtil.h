#pragma once
// SortingLayerUtil: the game's named drawing layers and the engine's ids for them, recorded
// when the project's layers are defined (ProjectLayers::Define calls Reload). BGUnder is
// named in the list but never registered: it has no name and id 0.

#include <array>
#include <string>

enum class eSortingLayerType { BGUnder = 0, Default, BG, ObjectUnder, Object, ObjectOver, Frame, Sky, UI, UIText, Count };

class SortingLayerUtil {
public:
    // records the ids once (nothing when already recorded)
    static void Init();
    // records them again (the layers were just defined)
    static void Reload();
    static bool IsInit() { return isInit_; }

    // "" / 0 for a layer never registered
    static const std::string& GetName(eSortingLayerType layer);
    static int GetID(eSortingLayerType layer);

    static const std::string& BGUnder() { return GetName(eSortingLayerType::BGUnder); }
    static int BGUnder_ID() { return GetID(eSortingLayerType::BGUnder); }
    static const std::string& DEFAULT() { return GetName(eSortingLayerType::Default); }
    static int DEFAULT_ID() { return GetID(eSortingLayerType::Default); }
    static const std::string& BG() { return GetName(eSortingLayerType::BG); }
    static int BG_ID() { return GetID(eSortingLayerType::BG); }
    static const std::string& ObjectUnder() { return GetName(eSortingLayerType::ObjectUnder); }
    static int ObjectUnder_ID() { return GetID(eSortingLayerType::ObjectUnder); }
    static const std::string& OBJECT() { return GetName(eSortingLayerType::Object); }
    static int OBJECT_ID() { return GetID(eSortingLayerType::Object); }
    static const std::string& ObjectOver() { return GetName(eSortingLayerType::ObjectOver); }
    static int ObjectOver_ID() { return GetID(eSortingLayerType::ObjectOver); }
    static const std::string& Frame() { return GetName(eSortingLayerType::Frame); }
    static int Frame_ID() { return GetID(eSortingLayerType::Frame); }
    static const std::string& Sky() { return GetName(eSortingLayerType::Sky); }
    static int Sky_ID() { return GetID(eSortingLayerType::Sky); }
    static const std::string& UI() { return GetName(eSortingLayerType::UI); }
    static int UI_ID() { return GetID(eSortingLayerType::UI); }
    static const std::string& UIText() { return GetName(eSortingLayerType::UIText); }
    static int UIText_ID() { return GetID(eSortingLayerType::UIText); }

    // forgets the registration (tests)
    static void ResetForTests();

private:
    static constexpr std::size_t kCount = static_cast<std::size_t>(eSortingLayerType::Count);
    static inline bool isInit_ = false;
    static inline std::array<std::string, kCount> names_{};
    static inline std::array<int, kCount> ids_{};
};
