#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

class SettingsFile;
class SaveLock;

// The key-value store, the game's only persistence. Reads come from an in-memory copy loaded at open.
// A write goes to the copy and marks its key; commit() saves every marked key in one transaction, so
// what one frame wrote reaches the file whole or not at all. The director commits at the end of each
// frame; close() commits too. Without an open file the store keeps its values in memory only. Safe
// from any thread.
//
// Values keep their own type (integer, real, text). A read under another type converts: an integer read
// of the text "12" gives 12, of the real 2.9 gives 2; what does not convert gives the read's default.
class SettingsStore {
  public:
    static SettingsStore& instance();

    // Loads the file (created when missing) and writes to it from now on; the values held before are
    // dropped. A file that is damaged or not a settings database is moved aside to
    // path + ".damaged-<n>" and the last backup (path + ".backup") takes its place, or the store starts
    // empty in a fresh file when there is none. A file that cannot be written is read and the store
    // goes on in memory. A save held open by another process is refused. False when no file is used
    // for writing: the store then runs in memory only.
    static bool open(const std::string& path);
    // Whether the last open was refused because another process holds the save.
    static bool inUseElsewhere();
    // Commits, closes the file; the store starts again empty, in memory only.
    static void close();

    // Saves every key written since the last commit in one transaction. A failed commit is logged once
    // (until one succeeds again) and keeps the keys marked for the next try. True when the file holds
    // every write, or when there is no file.
    bool commit();
    // Asks for a backup at the next commit: once that commit holds, the save is copied to
    // path + ".backup", replacing the former backup in one step. Asked for at the points the game
    // calls safe (a level's end, the background); taken at the commit so that it holds whole frames.
    void requestBackup();

    int getInt(const std::string& key, int def) const;
    void setInt(const std::string& key, int value);
    // Adds delta in one step, safe against other threads adding to the same key; saturates at the int
    // range. A missing or unreadable value counts as 0. Returns the new value.
    int addInt(const std::string& key, int delta);
    // addInt, with the addition committed before it returns and synced to the disk, whatever else is
    // waiting for the frame's commit; for counters another party takes as delivered once the call
    // returns. Made while no save is open, the addition is kept and applied when one opens.
    int addIntAndCommit(const std::string& key, int delta);

    // Stored as the integer 0 or 1; any non-zero number reads as true.
    bool getBool(const std::string& key, bool def) const;
    void setBool(const std::string& key, bool value);

    float getFloat(const std::string& key, float def) const;
    void setFloat(const std::string& key, float value);
    double getDouble(const std::string& key, double def) const;
    void setDouble(const std::string& key, double value);

    std::string getString(const std::string& key, const std::string& def) const;
    void setString(const std::string& key, const std::string& value);

    bool has(const std::string& key) const;
    void remove(const std::string& key);

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    using Value = std::variant<std::int64_t, double, std::string>;

  private:
    SettingsStore();

    bool openFile(const std::string& path);
    bool openLocked(const std::string& path);
    bool replaceDamaged(const std::string& path, const std::string& reason);
    static void reportUnwritable(const std::string& path, const std::string& reason);
    bool useFile(std::unique_ptr<SettingsFile> file);
    void applyPendingAdds();
    int commitAddition(const std::string& key, int delta);
    void closeFile();
    bool commitLocked();
    void replaceMovedFile();
    void reportFailure(const std::string& error);
    template <typename T>
    T read(const std::string& key, T def, std::optional<T> (*convert)(const Value&)) const;
    void write(const std::string& key, Value value);
    void writeLocked(const std::string& key, Value value);
    int addLocked(const std::string& key, int delta);

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Value> values_;
    // Keys written since the last commit that held; a key missing from values_ is to be deleted.
    std::unordered_set<std::string> dirty_;
    // Committed additions made while no save was open, for the next one.
    std::unordered_map<std::string, int> pendingAdds_;
    std::unique_ptr<SaveLock> lock_;
    std::unique_ptr<SettingsFile> file_;
    std::string path_;
    bool closed_ = true;
    bool inUseElsewhere_ = false;
    bool commitFailing_ = false;
    bool backupWanted_ = false;
};

}  // namespace engine
