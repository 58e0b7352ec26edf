#include "engine/render/NullBackend.h"

namespace engine {

void NullBackend::BeginFrame() { passes_.clear(); }

void NullBackend::BeginPass(const PassInfo& pass) { passes_.push_back({pass, {}}); }

void NullBackend::Draw(const DrawList& list) {
    if (passes_.empty()) return;
    DrawList& copy = passes_.back().list;
    int vertexBase = static_cast<int>(copy.vertices.size());
    int indexBase = static_cast<int>(copy.indices.size());
    copy.vertices.insert(copy.vertices.end(), list.vertices.begin(), list.vertices.end());
    for (int index : list.indices) copy.indices.push_back(index + vertexBase);
    for (DrawCommand command : list.commands) {
        command.firstIndex += indexBase;
        copy.commands.push_back(command);
    }
    copy.sources.insert(copy.sources.end(), list.sources.begin(), list.sources.end());
}

}  // namespace engine
