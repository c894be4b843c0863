/*
 * Keeps named callbacks in the order they were added and runs those that match a posted name.
 * Entries are shared pointers with a removed flag, so a post can work on its own snapshot while
 * callbacks add or remove observers. Removal sets the flag before erasing the entry, since the
 * flag is what a post under way still sees.
 */
#include "engine/NotificationCenter.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::instance() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Callback callback) {
    for (auto& o : observers_)
        if (!o->removed && o->target == target && o->name == name)
            return;
    // A second add under the same target and name has returned above, so the first callback stays.
    observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(callback)}));
}

void NotificationCenter::removeObserver(const void* target, const std::string& name) {
    for (auto& o : observers_)
        if (o->target == target && o->name == name)
            o->removed = true;
    std::erase_if(observers_, [](const auto& o) { return o->removed; });
}

void NotificationCenter::removeAllObservers(const void* target) {
    for (auto& o : observers_)
        if (o->target == target)
            o->removed = true;
    std::erase_if(observers_, [](const auto& o) { return o->removed; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    posted_.push_back(name);
    std::vector<std::shared_ptr<Observer>> snapshot;
    for (auto& o : observers_)
        if (o->name == name)
            snapshot.push_back(o);
    for (auto& o : snapshot) {
        // An earlier callback of this same post may have removed this one.
        if (o->removed)
            continue;
        auto callback = o->callback;  // the observer may remove itself while running
        callback(object);
    }
}

size_t NotificationCenter::observerCount(const std::string& name) const {
    return static_cast<size_t>(std::count_if(observers_.begin(), observers_.end(),
                                             [&](const auto& o) { return !o->removed && o->name == name; }));
}

void NotificationCenter::reset() {
    // The flags also silence the rest of a post that is still running.
    for (auto& o : observers_)
        o->removed = true;
    observers_.clear();
    posted_.clear();
}

}  // namespace engine
