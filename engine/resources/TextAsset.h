#pragma once
// TextAsset: the whole content of a file of the resources folder, as loaded.

#include <string>

#include "engine/object/Object.h"

namespace engine {

class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string content);

    // the bytes as they are in the file (UTF-8 text for text files)
    const std::string& text() const { return content_; }
    const std::string& bytes() const { return content_; }

private:
    std::string content_;
};

}  // namespace engine
