#include "engine/SettingsStore.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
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
    // A save in a folder that cannot be written: read as it lies, never written.
    bool openUnwritable(const std::string& path);
    bool load(std::unordered_map<std::string, Value>& values);
    // One transaction: the keys present in values are stored, the others deleted.
    bool commit(const std::unordered_map<std::string, Value>& values,
                const std::unordered_set<std::string>& keys);
    // Adds delta to the value the file holds (not the copy's, which may hold writes not yet
    // committed) in a transaction of its own, synced to the disk.
    bool addCommitted(const std::string& key, int delta);
    // A consistent copy of the committed file at target, swapped in by a rename.
    bool backupTo(const std::string& target);

    bool readOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }
    // Whether the file was deleted or renamed since it was opened: commits would go on succeeding
    // into a file nobody will open again.
    bool moved() {
        int moved = 0;
        return sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
    }
    // Whether the last failure came from the file's contents rather than from access to it (a plain
    // error here means a settings table of another layout).
    bool damaged() const {
        return error_ == SQLITE_NOTADB || error_ == SQLITE_CORRUPT || error_ == SQLITE_ERROR;
    }
    bool unwritable() const { return error_ == SQLITE_READONLY; }
    const std::string& errorText() const { return errorText_; }

  private:
    bool openChecked(const char* name, int flags);
    bool fail(int code);
    bool fail(int code, const std::string& text);
    bool exec(const char* sql);
    std::optional<std::string> queryText(const char* sql);
    bool prepare(const char* sql, sqlite3_stmt** statement);
    bool stepDone(sqlite3_stmt* statement);
    bool put(const std::string& key, const Value& value);
    bool erase(const std::string& key);
    bool stored(const std::string& key, std::optional<Value>& value);
    bool transaction(const std::function<bool()>& body);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    int error_ = SQLITE_OK;
    std::string errorText_;
};

namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr std::array<const char*, 4> kSideFiles = {"", "-wal", "-shm", "-journal"};
constexpr int kMaxAsideFiles = 1000;
constexpr const char* kBackupSuffix = ".backup";
constexpr const char* kLockSuffix = ".lock";
constexpr const char* kNewSuffix = "-new";

// NORMAL, in WAL mode, syncs the log at checkpoints only. A killed process loses nothing committed
// (the log is in the system's hands once written); a power cut can lose the last frames' commits, whole
// and in order, never half a frame, and leaves a sound file. A purchase the Java side reports is
// committed under FULL, which syncs the log: it survives a power cut too.
constexpr const char* kFrameSync = "PRAGMA synchronous=NORMAL";
constexpr const char* kDurableSync = "PRAGMA synchronous=FULL";

std::string columnString(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (text == nullptr) {
        return {};
    }
    return std::string(reinterpret_cast<const char*>(text),
                       static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

std::optional<Value> columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, column);
        case SQLITE_NULL:
            return std::nullopt;
        default:
            return columnString(statement, column);
    }
}

// A rename is durable once its folder's entry is synced.
void syncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The sum of a stored value (null when missing) and delta, saturated at the int range; a value that
// does not read as an int counts as 0.
int saturatingAdd(const Value* current, int delta);

}  // namespace

SettingsFile::~SettingsFile() {
    for (sqlite3_stmt* statement : {upsert_, delete_, select_, begin_, commit_}) {
        sqlite3_finalize(statement);
    }
    sqlite3_close_v2(db_);
}

bool SettingsFile::openChecked(const char* name, int flags) {
    const int opened = sqlite3_open_v2(name, &db_, flags, nullptr);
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
    return true;
}

bool SettingsFile::open(const std::string& path) {
    if (!openChecked(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) {
        return false;
    }
    if (readOnly()) {
        return true;  // read as it is; the store writes nothing to it
    }
    if (!exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)") ||
        !prepare("INSERT INTO settings(key, value) VALUES(?1, ?2) "
                 "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                 &upsert_) ||
        !prepare("DELETE FROM settings WHERE key = ?1", &delete_) ||
        !prepare("SELECT value FROM settings WHERE key = ?1", &select_) ||
        !prepare("BEGIN IMMEDIATE", &begin_) || !prepare("COMMIT", &commit_)) {
        return false;
    }
    const std::optional<std::string> mode = queryText("PRAGMA journal_mode=WAL");
    if (!mode) {
        return false;
    }
    if (*mode != "wal") {
        log("settings", "%s: WAL journal not available, using \"%s\"", path.c_str(), mode->c_str());
    }
    return exec(kFrameSync);
}

bool SettingsFile::openUnwritable(const std::string& path) {
    // Immutable: without a folder to put its shared-memory file in, SQLite reads a WAL file only so.
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789abcdef";
            uri += {'%', kHex[static_cast<unsigned char>(c) >> 4], kHex[c & 15]};
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    return openChecked(uri.c_str(), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

bool SettingsFile::load(std::unordered_map<std::string, Value>& values) {
    sqlite3_stmt* select = nullptr;
    if (!prepare("SELECT key, value FROM settings", &select)) {
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(select)) == SQLITE_ROW) {
        if (std::optional<Value> value = columnValue(select, 1)) {
            values[columnString(select, 0)] = std::move(*value);
        }
    }
    sqlite3_finalize(select);
    return step == SQLITE_DONE || fail(step);
}

bool SettingsFile::commit(const std::unordered_map<std::string, Value>& values,
                          const std::unordered_set<std::string>& keys) {
    return transaction([&] {
        return std::all_of(keys.begin(), keys.end(), [&](const std::string& key) {
            const auto found = values.find(key);
            return found != values.end() ? put(key, found->second) : erase(key);
        });
    });
}

bool SettingsFile::addCommitted(const std::string& key, int delta) {
    if (!exec(kDurableSync)) {
        return false;
    }
    const bool committed = transaction([&] {
        std::optional<Value> current;
        return stored(key, current) &&
               put(key, std::int64_t{saturatingAdd(current ? &*current : nullptr, delta)});
    });
    return exec(kFrameSync) && committed;
}

bool SettingsFile::backupTo(const std::string& target) {
    const std::string fresh = target + kNewSuffix;
    for (const char* side : kSideFiles) {
        std::error_code ignored;
        std::filesystem::remove(fresh + side, ignored);
    }
    sqlite3* copy = nullptr;
    int result = sqlite3_open_v2(fresh.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_, "main");
        result = backup == nullptr ? sqlite3_errcode(copy) : sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        result = result == SQLITE_DONE ? finished : result;
    }
    const std::string text = result == SQLITE_OK ? std::string() : sqlite3_errmsg(copy);
    sqlite3_close_v2(copy);  // the copy syncs its own commit; closed before it is renamed
    if (result != SQLITE_OK) {
        return fail(result, "backup: " + text);
    }
    std::error_code error;
    std::filesystem::rename(fresh, target, error);
    if (error) {
        return fail(SQLITE_IOERR, "backup: " + error.message());
    }
    syncFolderOf(target);
    return true;
}

bool SettingsFile::stored(const std::string& key, std::optional<Value>& value) {
    sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int step = sqlite3_step(select_);
    value = step == SQLITE_ROW ? columnValue(select_, 0) : std::nullopt;
    sqlite3_reset(select_);
    sqlite3_clear_bindings(select_);
    return step == SQLITE_ROW || step == SQLITE_DONE || fail(step);
}

bool SettingsFile::transaction(const std::function<bool()>& body) {
    if (!stepDone(begin_)) {
        return false;
    }
    if (body() && stepDone(commit_)) {
        return true;
    }
    if (sqlite3_get_autocommit(db_) == 0) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return false;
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

int saturatingSum(int a, int b) {
    int sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) {
        sum = b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return sum;
}

int saturatingAdd(const Value* current, int delta) {
    return saturatingSum(current ? toInt(*current).value_or(0) : 0, delta);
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

// Copies the backup in under another name first, synced, so that no half copy ever lies at path.
bool copyInto(const std::string& from, const std::string& path) {
    const std::string fresh = path + kNewSuffix;
    std::error_code error;
    std::filesystem::copy_file(from, fresh, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        return false;
    }
    const int fd = ::open(fresh.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) {
        ::close(fd);
    }
    if (synced) {
        std::filesystem::rename(fresh, path, error);
    }
    if (!synced || error) {
        std::filesystem::remove(fresh, error);
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace

// An advisory lock on a file beside the save, held while the save is open. The system drops it with
// the process that held it, so a killed game leaves nothing behind.
class SaveLock {
  public:
    explicit SaveLock(int fd) : fd_(fd) {}
    ~SaveLock() { ::close(fd_); }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    // Null when another process holds the lock (busy is set then), or when no lock file can be made:
    // in a folder that cannot be written, nothing is written to the save either.
    static std::unique_ptr<SaveLock> take(const std::string& path, bool& busy) {
        busy = false;
        const std::string name = path + kLockSuffix;
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
        }
        if (fd < 0) {
            return nullptr;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            busy = errno == EWOULDBLOCK;
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<SaveLock>(fd);
    }

  private:
    int fd_;
};

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

bool SettingsStore::open(const std::string& path) {
    return instance().openFile(path);
}

bool SettingsStore::inUseElsewhere() {
    SettingsStore& store = instance();
    std::lock_guard lock(store.mutex_);
    return store.inUseElsewhere_;
}

void SettingsStore::close() {
    instance().closeFile();
}

bool SettingsStore::openFile(const std::string& path) {
    std::lock_guard lock(mutex_);
    file_.reset();
    lock_.reset();
    values_.clear();
    dirty_.clear();
    closed_ = false;
    commitFailing_ = false;
    backupWanted_ = false;
    path_ = path;
    const bool opened = openLocked(path);
    // A save another process holds is not open here: deliveries wait for one that is.
    closed_ = inUseElsewhere_;
    if (!closed_) {
        applyPendingAdds();
    }
    return opened;
}

bool SettingsStore::openLocked(const std::string& path) {
    bool busy = false;
    lock_ = SaveLock::take(path, busy);
    inUseElsewhere_ = busy;
    if (busy) {
        log("settings", "ERROR: %s is in use by another game process; it is left alone", path.c_str());
        return false;
    }
    auto file = std::make_unique<SettingsFile>();
    if (file->open(path) && file->load(values_)) {
        if (!file->readOnly()) {
            return useFile(std::move(file));
        }
        reportUnwritable(path, "the file is read-only");
        return false;
    }
    values_.clear();
    if (file->unwritable()) {
        const std::string reason = file->errorText();
        file = std::make_unique<SettingsFile>();
        if (!file->openUnwritable(path) || !file->load(values_)) {
            values_.clear();
        }
        reportUnwritable(path, reason);
        return false;
    }
    if (!file->damaged()) {
        log("settings", "cannot use %s (%s); settings are kept in memory only", path.c_str(),
            file->errorText().c_str());
        return false;
    }
    const std::string reason = file->errorText();
    file.reset();  // closed before it is moved
    return replaceDamaged(path, reason);
}

bool SettingsStore::replaceDamaged(const std::string& path, const std::string& reason) {
    const std::string aside = moveAside(path);
    if (aside.empty()) {
        log("settings",
            "ERROR: %s is damaged (%s) and cannot be moved aside; settings are kept in memory only",
            path.c_str(), reason.c_str());
        return false;
    }
    const std::string backup = path + kBackupSuffix;
    std::error_code error;
    if (std::filesystem::exists(backup, error) && copyInto(backup, path)) {
        auto file = std::make_unique<SettingsFile>();
        if (file->open(path) && file->load(values_)) {
            log("settings",
                "ERROR: %s is damaged (%s); moved to %s and restored from %s: what was played after "
                "that backup is lost",
                path.c_str(), reason.c_str(), aside.c_str(), backup.c_str());
            return useFile(std::move(file));
        }
        values_.clear();
        file.reset();
        moveAside(path);  // the backup is no better
    }
    log("settings", "ERROR: %s is damaged (%s); moved to %s, no usable backup, starting with empty settings",
        path.c_str(), reason.c_str(), aside.c_str());
    auto file = std::make_unique<SettingsFile>();
    if (!file->open(path)) {
        log("settings", "cannot create %s (%s); settings are kept in memory only", path.c_str(),
            file->errorText().c_str());
        return false;
    }
    return useFile(std::move(file));
}

void SettingsStore::reportUnwritable(const std::string& path, const std::string& reason) {
    log("settings", "ERROR: %s cannot be written (%s); the game goes on from memory and saves nothing",
        path.c_str(), reason.c_str());
}

bool SettingsStore::useFile(std::unique_ptr<SettingsFile> file) {
    file_ = std::move(file);
    return true;
}

// Each addition commits by itself, as it would have when it was made.
void SettingsStore::applyPendingAdds() {
    for (const auto& [key, delta] : pendingAdds_) {
        commitAddition(key, delta);
    }
    pendingAdds_.clear();
}

int SettingsStore::commitAddition(const std::string& key, int delta) {
    const bool waiting = dirty_.count(key) > 0;
    const int sum = addLocked(key, delta);
    if (!file_) {
        return sum;
    }
    if (file_->addCommitted(key, delta)) {
        if (!waiting) {
            dirty_.erase(key);  // the file holds what the copy holds
        }
    } else {
        reportFailure(file_->errorText());
    }
    return sum;
}

void SettingsStore::closeFile() {
    std::lock_guard lock(mutex_);
    commitLocked();
    file_.reset();
    lock_.reset();
    values_.clear();
    dirty_.clear();
    closed_ = true;
    inUseElsewhere_ = false;
    backupWanted_ = false;
}

bool SettingsStore::commit() {
    std::lock_guard lock(mutex_);
    return commitLocked();
}

bool SettingsStore::commitLocked() {
    if (!file_) {
        return true;
    }
    if (!dirty_.empty() && file_->moved()) {
        replaceMovedFile();
    }
    if (!dirty_.empty()) {
        if (!file_->commit(values_, dirty_)) {
            reportFailure(file_->errorText());
            return false;
        }
        dirty_.clear();
    }
    if (commitFailing_) {
        commitFailing_ = false;
        log("settings", "%s is saved again", path_.c_str());
    }
    if (backupWanted_) {
        backupWanted_ = false;
        if (!file_->backupTo(path_ + kBackupSuffix)) {
            log("settings", "ERROR: backing up %s failed: %s", path_.c_str(), file_->errorText().c_str());
        }
    }
    return true;
}

// A save deleted under the game is made again at its path, with everything the game holds.
void SettingsStore::replaceMovedFile() {
    auto file = std::make_unique<SettingsFile>();
    if (!file->open(path_) || file->readOnly()) {
        reportFailure("the file was removed and cannot be made again");
        return;
    }
    log("settings", "ERROR: %s was removed while in use; saving everything to a new file there",
        path_.c_str());
    file_ = std::move(file);
    for (const auto& entry : values_) {
        dirty_.insert(entry.first);
    }
}

// Once until saving works again: a full disk would otherwise be logged every frame.
void SettingsStore::reportFailure(const std::string& error) {
    if (commitFailing_) {
        return;
    }
    commitFailing_ = true;
    log("settings", "ERROR: saving to %s failed (%s); the game goes on from memory and tries again",
        path_.c_str(), error.c_str());
}

void SettingsStore::requestBackup() {
    std::lock_guard lock(mutex_);
    backupWanted_ = true;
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
    values_[key] = std::move(value);
    if (file_) {
        dirty_.insert(key);
    }
}

int SettingsStore::addLocked(const std::string& key, int delta) {
    const auto found = values_.find(key);
    const int sum = saturatingAdd(found == values_.end() ? nullptr : &found->second, delta);
    writeLocked(key, std::int64_t{sum});
    return sum;
}

int SettingsStore::getInt(const std::string& key, int def) const {
    return read<int>(key, def, toInt);
}

void SettingsStore::setInt(const std::string& key, int value) {
    write(key, std::int64_t{value});
}

int SettingsStore::addInt(const std::string& key, int delta) {
    std::lock_guard lock(mutex_);
    return addLocked(key, delta);
}

int SettingsStore::addIntAndCommit(const std::string& key, int delta) {
    std::lock_guard lock(mutex_);
    if (closed_) {
        int& pending = pendingAdds_[key];
        pending = saturatingSum(pending, delta);
        return addLocked(key, delta);
    }
    return commitAddition(key, delta);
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
    values_.erase(key);
    if (file_) {
        dirty_.insert(key);
    }
}

}  // namespace engine
