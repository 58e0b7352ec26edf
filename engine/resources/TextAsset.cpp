/*
 * Moves the loaded content into the asset as it is, undecoded and unchecked.
 */
#include "engine/resources/TextAsset.h"

namespace engine {

TextAsset::TextAsset(std::string name, std::string content) : Object(std::move(name)), content_(std::move(content)) {}

}  // namespace engine
