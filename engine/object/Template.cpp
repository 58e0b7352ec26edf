/*
 * Moves the name and builder into the object; callers run the builder.
 */
#include "engine/object/Template.h"

namespace engine {

Template::Template(std::string name, Builder builder) : Object(std::move(name)), builder_(std::move(builder)) {}

}  // namespace engine
