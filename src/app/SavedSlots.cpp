/*
 * Loads a list on first access, hands it out by reference for changes in place, and stores it when
 * save is called.
 */
#include "app/SavedSlots.h"

#include "app/ProcessState.h"
#include "app/Settings.h"
#include "engine/NotificationCenter.h"

SavedSlots::SavedSlots(const char* key, Read read, const char* changedNotification)
    : key_(key), read_(read), changedNotification_(changedNotification) {
    // The callback holds this and is never unregistered, so the object must outlive every resetAll
    // call.
    ProcessState::registerReset([this] {
        values_.clear();
        loaded_ = false;
    });
}

std::vector<int>& SavedSlots::values() {
    if (!loaded_)
        load();
    return values_;
}

void SavedSlots::load() {
    values_ = read_(key_);
    loaded_ = true;
}

void SavedSlots::save() {
    // Goes through values(), so a save before the first access loads the list instead of writing
    // an empty one.
    setIntListSetting(key_, values());
    if (changedNotification_)
        engine::NotificationCenter::instance().postNotification(changedNotification_);
}
