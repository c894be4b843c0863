/*
 * Passes the game's outgoing calls to whichever host is set, and implements the host that records
 * them. The bridge holds one atomic pointer for the whole process and does not own it, so a host
 * must outlive the calls made through it. The recorder guards its table and lists with one mutex.
 */
#include "platform/JavaBridge.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<JavaHost*> currentHost{nullptr};
}

void JavaBridge::setHost(JavaHost* host) {
    currentHost = host;
}

JavaHost* JavaBridge::host() {
    return currentHost;
}

void JavaBridge::sendMessage(int message) {
    // The pointer is read once, so a setHost(nullptr) on another thread cannot turn it null
    // between test and call.
    if (JavaHost* h = currentHost)
        h->sendMessage(message);
}

int JavaBridge::getValue(int id) {
    JavaHost* h = currentHost;
    return h ? h->getValue(id) : -1;
}

void JavaBridge::logEvent(const std::string& name, const std::string& payload) {
    if (JavaHost* h = currentHost)
        h->logEvent(name, payload);
}

void RecordingJavaHost::sendMessage(int message) {
    std::lock_guard lock(mutex_);
    messages_.push_back(message);
}

int RecordingJavaHost::getValue(int id) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(id);
    return it == values_.end() ? -1 : it->second;
}

void RecordingJavaHost::logEvent(const std::string& name, const std::string& payload) {
    std::lock_guard lock(mutex_);
    events_.push_back({name, payload});
}

void RecordingJavaHost::setValue(int id, int value) {
    std::lock_guard lock(mutex_);
    values_[id] = value;
}

// Returns a copy, which stays valid while other threads go on recording.
std::vector<int> RecordingJavaHost::messages() const {
    std::lock_guard lock(mutex_);
    return messages_;
}

std::vector<LoggedEvent> RecordingJavaHost::events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<LoggedEvent> RecordingJavaHost::eventsNamed(const std::string& name) const {
    std::lock_guard lock(mutex_);
    std::vector<LoggedEvent> out;
    for (const auto& e : events_)
        if (e.name == name)
            out.push_back(e);
    return out;
}

// Forgets the recorded calls but keeps the values that were set.
void RecordingJavaHost::clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
    events_.clear();
}

}  // namespace platform
