#include "ui/BaseEffect.h"

#include "world/ObjectPool.h"

void BaseEffect::Remove() {
    Removed = true;
    ObjectPool::Despawn(transform());
}
