/*
 * begin stores an index that end reads and clears, so a second end without a new choice between
 * them returns -1.
 */
#include "events/BlockTap.h"

#include "engine/NotificationCenter.h"

void BlockTap::begin(int hit, bool canPlay) {
    selected_ = hit;
    if (selected_ >= 0 && !canPlay) {
        selected_ = -1;
        engine::NotificationCenter::instance().postNotification(shopNotification_);
    }
}

int BlockTap::end(bool canOpen, std::size_t blocks) {
    const int selected = selected_;
    selected_ = -1;
    if (!canOpen || selected < 0 || static_cast<std::size_t>(selected) >= blocks)
        return -1;
    return selected;
}
