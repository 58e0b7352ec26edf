#pragma once
// AtlasDepthUtil: a depth per atlas name. No atlas registers one yet, so every depth is 0.

#include <string>
#include <string_view>
#include <unordered_map>

class AtlasDepthUtil {
public:
    static void Init() { isInit_ = true; }
    static bool IsInit() { return isInit_; }
    static int GetDepth(std::string_view atlasName);

private:
    static inline bool isInit_ = false;
    static inline std::unordered_map<std::string, int> datas_;
};
