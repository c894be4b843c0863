#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

class SettingsFile;

// The key-value store, the game's only persistence. Reads come from an in-memory copy loaded at open;
// every write goes to the copy and is committed to the file at once, so a crash loses nothing that was
// written. Without an open file the store keeps its values in memory only. Safe from any thread.
//
// Values keep their own type (integer, real, text). A read under another type converts: an integer read
// of the text "12" gives 12, of the real 2.9 gives 2; what does not convert gives the read's default.
class SettingsStore {
  public:
    static SettingsStore& instance();

    // Loads the file (created when missing) and writes to it from now on; the values held before are
    // dropped. A file that is damaged or not a settings database is moved aside to
    // path + ".damaged-<n>" and the store starts empty in a fresh file. False when no file can be used:
    // the store then runs in memory only.
    static bool open(const std::string& path);
    // Closes the file; the store starts again empty, in memory only.
    static void close();

    int getInt(const std::string& key, int def) const;
    void setInt(const std::string& key, int value);
    // Adds delta in one step, safe against other threads adding to the same key; saturates at the int
    // range. A missing or unreadable value counts as 0. Returns the new value.
    int addInt(const std::string& key, int delta);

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
    void closeFile();
    template <typename T>
    T read(const std::string& key, T def, std::optional<T> (*convert)(const Value&)) const;
    void write(const std::string& key, Value value);
    void writeLocked(const std::string& key, Value value);

    mutable std::mutex mutex_;
    std::unordered_map<std::string, Value> values_;
    std::unique_ptr<SettingsFile> file_;
};

}  // namespace engine
