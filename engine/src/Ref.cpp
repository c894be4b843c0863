/*
 * Counted objects delete themselves at their last release; autorelease leaves one release to the
 * shared pool's next drain.
 */
#include "engine/Ref.h"

#include <algorithm>
#include <cassert>

namespace engine {

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    // Releasing may destroy objects that autorelease others; keep draining until empty.
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Swapped out first: an autorelease during the loop would otherwise grow the vector being
        // walked. Late arrivals form the next batch.
        batch.swap(objects_);
        for (Ref* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
