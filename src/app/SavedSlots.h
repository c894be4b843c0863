#pragma once

#include <string>
#include <vector>

// A feature's process-wide state kept whole as one integer list under one settings key: read on
// first use, written back whole on every save, and forgotten when a test simulates a relaunch.
// One static object per key.
class SavedSlots {
  public:
    // Turns the saved text under the key into the list; each owner keeps its own rule for missing or
    // extra slots.
    using Read = std::vector<int> (*)(const std::string& key);

    // With a notification name, every save posts it for the feature's screens.
    SavedSlots(const char* key, Read read, const char* changedNotification = nullptr);
    SavedSlots(const SavedSlots&) = delete;
    SavedSlots& operator=(const SavedSlots&) = delete;

    std::vector<int>& values();
    // Reads the saved list again, dropping what is held.
    void load();
    void save();

  private:
    const char* key_;
    Read read_;
    const char* changedNotification_;
    std::vector<int> values_;
    bool loaded_ = false;
};
