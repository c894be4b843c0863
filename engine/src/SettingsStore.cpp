#include "engine/SettingsStore.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string_view>

namespace engine {

using Value = SettingsStore::Value;

// The SQLite side of the store: one table settings(key TEXT PRIMARY KEY, value) in WAL mode. The value
// column has no declared type, so every value keeps the native type it was written with.
class SettingsFile {
  public:
    ~SettingsFile();

    bool open(const std::string& path);
    bool load(std::unordered_map<std::string, Value>& values);
    bool put(const std::string& key, const Value& value);
    bool erase(const std::string& key);

    // Whether the last failure came from the file's contents rather than from access to it (a plain
    // error here means a settings table of another layout).
    bool damaged() const {
        return error_ == SQLITE_NOTADB || error_ == SQLITE_CORRUPT || error_ == SQLITE_ERROR;
    }
    const std::string& errorText() const { return errorText_; }

  private:
    bool fail(int code);
    bool fail(int code, const std::string& text);
    bool exec(const char* sql);
    std::optional<std::string> queryText(const char* sql);
    bool prepare(const char* sql, sqlite3_stmt** statement);
    bool stepDone(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    int error_ = SQLITE_OK;
    std::string errorText_;
};

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr std::array<const char*, 4> kSideFiles = {"", "-wal", "-shm", "-journal"};
constexpr int kMaxAsideFiles = 1000;

std::string columnString(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

}  // namespace

SettingsFile::~SettingsFile() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close_v2(db_);
}

bool SettingsFile::open(const std::string& path) {
    const int opened =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (opened != SQLITE_OK) {
        return fail(opened);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Checked before anything is written, so that a damaged file is moved aside as it was found.
    std::optional<std::string> check = queryText("PRAGMA quick_check(1)");
    if (!check) {
        return false;
    }
    if (*check != "ok") {
        std::replace(check->begin(), check->end(), '\n', ' ');
        return fail(SQLITE_CORRUPT, "integrity check: " + *check);
    }
    if (!exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)") ||
        !prepare("INSERT INTO settings(key, value) VALUES(?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 &upsert_) ||
        !prepare("DELETE FROM settings WHERE key = ?1", &delete_)) {
        return false;
    }
    const std::optional<std::string> mode = queryText("PRAGMA journal_mode=WAL");
    if (!mode) {
        return false;
    }
    if (*mode != "wal") {
        log("settings", "%s: WAL journal not available, using \"%s\"", path.c_str(), mode->c_str());
    }
    // FULL syncs the log at every commit: a write survives a power cut, not only a crash of the app.
    return exec("PRAGMA synchronous=FULL");
}

bool SettingsFile::load(std::unordered_map<std::string, Value>& values) {
    sqlite3_stmt* select = nullptr;
    if (!prepare("SELECT key, value FROM settings", &select)) {
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        const std::string key = columnString(select, 0);
        switch (sqlite3_column_type(select, 1)) {
            case SQLITE_INTEGER:
                values[key] = static_cast<std::int64_t>(sqlite3_column_int64(select, 1));
                break;
            case SQLITE_FLOAT:
                values[key] = sqlite3_column_double(select, 1);
                break;
            case SQLITE_NULL:
                break;
            default:
                values[key] = columnString(select, 1);
        }
    }
    sqlite3_finalize(select);
    return step == SQLITE_DONE || fail(step);
}

bool SettingsFile::put(const std::string& key, const Value& value) {
    // Bound without copies: the strings outlive the step, and reset drops the statement's use of them.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(upsert_, 2, *integer);
    } else if (const auto* real = std::get_if<double>(&value)) {
        sqlite3_bind_double(upsert_, 2, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return stepDone(upsert_);
}

bool SettingsFile::erase(const std::string& key) {
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return stepDone(delete_);
}

bool SettingsFile::fail(int code) {
    return fail(code, db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
}

bool SettingsFile::fail(int code, const std::string& text) {
    error_ = code;
    errorText_ = text;
    return false;
}

bool SettingsFile::exec(const char* sql) {
    const int result = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    return result == SQLITE_OK || fail(result);
}

std::optional<std::string> SettingsFile::queryText(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (!prepare(sql, &statement)) {
        return std::nullopt;
    }
    std::optional<std::string> text;
    const int step = sqlite3_step(statement);
    if (step == SQLITE_ROW) {
        text = columnString(statement, 0);
    } else {
        fail(step);
    }
    sqlite3_finalize(statement);
    return text;
}

bool SettingsFile::prepare(const char* sql, sqlite3_stmt** statement) {
    const int result = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
    return result == SQLITE_OK || fail(result);
}

bool SettingsFile::stepDone(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result == SQLITE_DONE || fail(result);
}

namespace {

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> parseReal(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> intFromInteger(std::int64_t value) {
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<int> intFromReal(double value) {
    const double whole = std::trunc(value);
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max())) {
        return std::nullopt;  // out of range, or not a number
    }
    return static_cast<int>(whole);
}

std::optional<int> toInt(const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return intFromInteger(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return intFromReal(*real);
    }
    const std::string& text = std::get<std::string>(value);
    if (const std::optional<std::int64_t> integer = parseInteger(text)) {
        return intFromInteger(*integer);
    }
    if (const std::optional<double> real = parseReal(text)) {
        return intFromReal(*real);
    }
    return std::nullopt;
}

std::optional<double> toDouble(const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return static_cast<double>(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return *real;
    }
    return parseReal(std::get<std::string>(value));
}

std::optional<float> toFloat(const Value& value) {
    const std::optional<double> real = toDouble(value);
    if (!real || std::abs(*real) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(*real);
}

std::optional<bool> toBool(const Value& value) {
    const std::optional<double> number = toDouble(value);
    if (!number) {
        return std::nullopt;
    }
    return *number != 0;
}

std::optional<std::string> toString(const Value& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        std::array<char, 32> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *real);
        return std::string(buffer.data(), result.ptr);
    }
    return std::get<std::string>(value);
}

std::string freeAsidePath(const std::string& path) {
    for (int n = 1; n <= kMaxAsideFiles; ++n) {
        const std::string candidate = path + ".damaged-" + std::to_string(n);
        const bool taken = std::any_of(kSideFiles.begin(), kSideFiles.end(), [&](const char* side) {
            std::error_code error;
            return std::filesystem::exists(candidate + side, error) || error;
        });
        if (!taken) {
            return candidate;
        }
    }
    return {};
}

// Moves the damaged file and its side files to the first free path + ".damaged-<n>", keeping them
// for inspection; the log must go too, or the fresh file would replay it. Empty when not moved.
std::string moveAside(const std::string& path) {
    const std::string aside = freeAsidePath(path);
    if (aside.empty()) {
        return {};
    }
    for (const char* side : kSideFiles) {
        std::error_code error;
        if (std::filesystem::exists(path + side, error)) {
            std::filesystem::rename(path + side, aside + side, error);
            if (error) {
                return {};
            }
        }
    }
    return aside;
}

}  // namespace

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

bool SettingsStore::open(const std::string& path) {
    return instance().openFile(path);
}

void SettingsStore::close() {
    instance().closeFile();
}

bool SettingsStore::openFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    file_.reset();
    values_.clear();
    auto file = std::make_unique<SettingsFile>();
    if (file->open(path) && file->load(values_)) {
        file_ = std::move(file);
        return true;
    }
    values_.clear();
    if (!file->damaged()) {
        log("settings", "cannot use %s (%s); settings are kept in memory only", path.c_str(),
            file->errorText().c_str());
        return false;
    }
    const std::string reason = file->errorText();
    file.reset();  // closed before it is moved
    const std::string aside = moveAside(path);
    if (aside.empty()) {
        log("settings",
            "ERROR: %s is damaged (%s) and cannot be moved aside; settings are kept in memory only",
            path.c_str(), reason.c_str());
        return false;
    }
    log("settings", "ERROR: %s is damaged (%s); moved to %s, starting with empty settings", path.c_str(),
        reason.c_str(), aside.c_str());
    file = std::make_unique<SettingsFile>();
    if (!file->open(path)) {
        log("settings", "cannot create %s (%s); settings are kept in memory only", path.c_str(),
            file->errorText().c_str());
        return false;
    }
    file_ = std::move(file);
    return true;
}

void SettingsStore::closeFile() {
    std::lock_guard lock(mutex_);
    file_.reset();
    values_.clear();
}

template <typename T>
T SettingsStore::read(const std::string& key, T def, std::optional<T> (*convert)(const Value&)) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    return found == values_.end() ? def : convert(found->second).value_or(def);
}

void SettingsStore::write(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    writeLocked(key, std::move(value));
}

void SettingsStore::writeLocked(const std::string& key, Value value) {
    // The copy keeps the value even when the file refuses it, so the running game stays consistent.
    if (file_ && !file_->put(key, value)) {
        log("settings", "ERROR: saving \"%s\" failed: %s", key.c_str(), file_->errorText().c_str());
    }
    values_[key] = std::move(value);
}

int SettingsStore::getInt(const std::string& key, int def) const {
    return read<int>(key, def, toInt);
}

void SettingsStore::setInt(const std::string& key, int value) {
    write(key, std::int64_t{value});
}

int SettingsStore::addInt(const std::string& key, int delta) {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    const int current = found == values_.end() ? 0 : toInt(found->second).value_or(0);
    int sum = 0;
    if (__builtin_add_overflow(current, delta, &sum)) {
        sum = delta > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    writeLocked(key, std::int64_t{sum});
    return sum;
}

bool SettingsStore::getBool(const std::string& key, bool def) const {
    return read<bool>(key, def, toBool);
}

void SettingsStore::setBool(const std::string& key, bool value) {
    write(key, std::int64_t{value ? 1 : 0});
}

float SettingsStore::getFloat(const std::string& key, float def) const {
    return read<float>(key, def, toFloat);
}

void SettingsStore::setFloat(const std::string& key, float value) {
    write(key, double{value});
}

double SettingsStore::getDouble(const std::string& key, double def) const {
    return read<double>(key, def, toDouble);
}

void SettingsStore::setDouble(const std::string& key, double value) {
    write(key, value);
}

std::string SettingsStore::getString(const std::string& key, const std::string& def) const {
    return read<std::string>(key, def, toString);
}

void SettingsStore::setString(const std::string& key, const std::string& value) {
    write(key, value);
}

bool SettingsStore::has(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) > 0;
}

void SettingsStore::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    if (file_ && !file_->erase(key)) {
        log("settings", "ERROR: removing \"%s\" failed: %s", key.c_str(), file_->errorText().c_str());
    }
    values_.erase(key);
}

}  // namespace engine
