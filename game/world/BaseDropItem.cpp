#include "world/BaseDropItem.h"

DropFactory& DropFactory::Get() {
    static DropFactory factory;
    return factory;
}

void DropFactory::Reset() { Get() = DropFactory{}; }
