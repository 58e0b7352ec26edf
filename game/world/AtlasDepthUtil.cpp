/*
 * Looks up an atlas's depth by name, with 0 for unregistered names.
 */
#include "world/AtlasDepthUtil.h"

int AtlasDepthUtil::GetDepth(std::string_view atlasName) {
    auto found = datas_.find(std::string(atlasName));
    return found == datas_.end() ? 0 : found->second;
}
