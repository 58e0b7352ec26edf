/*
 * Remove hands its own transform to the pool; being virtual, it lets a derived piece add clean-up
 * of its own.
 */
#include "world/SimplePoolObj.h"

#include "world/ObjectPool.h"

void SimplePoolObj::Remove() { ObjectPool::Despawn(transform()); }
