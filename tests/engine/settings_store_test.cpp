/*
 * Exercises a key-value settings store against real SQLite files in a scratch folder: typed reads
 * and writes, commits, backups, and files that are damaged, locked, unwritable or gone. The store
 * is one static instance, so the fixture closes it after each test. Ordinary writes stay in memory
 * until a commit or a close takes them to the file, which tests check by reading the file through
 * a second connection or by reopening the store. Captured log lines show how often a failure is
 * reported.
 */
#include "engine/SettingsStore.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Reads the file the way any SQLite client would, beside the store's own connection.
Rows query(const std::string& path, const char* sql) {
    // Failures are not reported: the caller gets the rows gathered so far, and none when the file
    // could not be opened.
    sqlite3* db = nullptr;
    Rows rows;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, sql,
            [](void* out, int columns, char** values, char**) {
                auto& row = static_cast<Rows*>(out)->emplace_back();
                for (int i = 0; i < columns; ++i) {
                    // sqlite3_exec hands over values as text whatever their stored type, so
                    // callers compare numbers as strings such as "7".
                    row.emplace_back(values[i] != nullptr ? values[i] : "NULL");
                }
                return 0;
            },
            &rows, nullptr);
    }
    // A failed open can still hand back a handle that needs closing, so this stands outside the
    // check; closing null does nothing.
    sqlite3_close(db);
    return rows;
}

void writeFile(const fs::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps runs going on at the same time out of each other's folders; the
        // removal below clears what an earlier run with the same id left.
        dir_ = fs::path(::testing::TempDir()) / ("settings-store-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::Log::setQuiet(true);
        engine::Log::setCapture(true);
    }
    void TearDown() override {
        // Closing may still write pending values, so it comes before the folder is deleted.
        SettingsStore::close();
        fs::remove_all(dir_);
    }

    std::string path() const { return (dir_ / "settings.db").string(); }
    void reopen() {
        // Closing drops the values held in memory, so whatever is read afterwards came from the
        // file. A failed ASSERT below leaves only this helper, and the calling test goes on.
        SettingsStore::close();
        ASSERT_TRUE(SettingsStore::open(path()));
    }
    static SettingsStore& store() { return SettingsStore::instance(); }

    fs::path dir_;
};

TEST_F(SettingsStoreTest, ReopenSeesEveryWrite) {
    ASSERT_TRUE(SettingsStore::open(path()));
    // Text that would break a statement built by joining strings, with a line break and a two-byte
    // UTF-8 character; it must come back byte for byte.
    const std::string tricky = "it's; DROP TABLE settings; --\n\xc3\xa9";
    store().setInt("int", -7);
    store().setInt("max", std::numeric_limits<int>::max());
    store().setBool("on", true);
    store().setBool("off", false);
    store().setFloat("float", 0.1f);
    store().setDouble("double", 1.0 / 3);
    store().setString("text", tricky);
    store().setString("empty", "");
    store().setInt("changed", 1);
    // The later write replaces the type as well as the value.
    store().setString("changed", "now text");
    store().setInt("gone", 5);
    store().remove("gone");

    reopen();

    EXPECT_EQ(store().getInt("int", 0), -7);
    EXPECT_EQ(store().getInt("max", 0), std::numeric_limits<int>::max());
    EXPECT_TRUE(store().getBool("on", false));
    EXPECT_FALSE(store().getBool("off", true));
    // Compared exactly, not nearly: saving must not round 0.1f or 1/3.
    EXPECT_EQ(store().getFloat("float", 0), 0.1f);
    EXPECT_EQ(store().getDouble("double", 0), 1.0 / 3);
    EXPECT_EQ(store().getString("text", ""), tricky);
    EXPECT_TRUE(store().has("empty"));
    // A stored empty string counts as a value, so the default is not used.
    EXPECT_EQ(store().getString("empty", "default"), "");
    EXPECT_EQ(store().getString("changed", ""), "now text");
    EXPECT_FALSE(store().has("gone"));
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheReadsDefault) {
    ASSERT_TRUE(SettingsStore::open(path()));
    EXPECT_FALSE(store().has("missing"));
    EXPECT_EQ(store().getInt("missing", 42), 42);
    EXPECT_TRUE(store().getBool("missing", true));
    EXPECT_EQ(store().getFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store().getDouble("missing", -2.25), -2.25);
    EXPECT_EQ(store().getString("missing", "def"), "def");
}

TEST_F(SettingsStoreTest, ReadsUnderAnotherTypeConvert) {
    store().setString("twelve", "12");
    store().setString("half", "2.5");
    store().setString("word", "abc");
    store().setString("huge", "99999999999");
    store().setInt("three", 3);
    store().setInt("zero", 0);
    store().setDouble("real", -2.9);
    store().setDouble("vast", 1e300);

    // Text holding a number is converted and cut toward zero: "2.5" gives 2, as -2.9 gives -2
    // below. Text that is no number, or a number outside int such as 99999999999 or 1e300, gives
    // the caller's default.
    EXPECT_EQ(store().getInt("twelve", -1), 12);
    EXPECT_EQ(store().getInt("half", -1), 2);
    EXPECT_EQ(store().getInt("word", -1), -1);
    EXPECT_EQ(store().getInt("huge", -1), -1);
    EXPECT_EQ(store().getInt("real", 0), -2);
    EXPECT_EQ(store().getInt("vast", -1), -1);
    EXPECT_EQ(store().getDouble("half", 0), 2.5);
    EXPECT_EQ(store().getDouble("three", 0), 3.0);
    EXPECT_EQ(store().getDouble("word", -1), -1);
    // 1e300 is past the largest float, about 3.4e38, so the default comes back instead of
    // infinity.
    EXPECT_EQ(store().getFloat("vast", -1), -1);
    EXPECT_TRUE(store().getBool("twelve", false));
    EXPECT_FALSE(store().getBool("zero", true));
    // A word is no number, so this true is the default, while "12" above is true for being
    // non-zero.
    EXPECT_TRUE(store().getBool("word", true));
    EXPECT_EQ(store().getString("three", ""), "3");
    EXPECT_EQ(store().getString("real", ""), "-2.9");
}

TEST_F(SettingsStoreTest, AddIntStartsFromTheStoredNumberAndSaturates) {
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    // A missing key counts as 0, and so does text that is no number: "x" plus 1 gives 1.
    EXPECT_EQ(store().addInt("new", 3), 3);
    store().setString("text", "12");
    EXPECT_EQ(store().addInt("text", -2), 10);
    store().setString("junk", "x");
    EXPECT_EQ(store().addInt("junk", 1), 1);
    store().setInt("high", max - 1);
    // The plain sum, max + 4, would overflow a signed int, which is undefined; the result stops at
    // the limit instead, and at min in the other direction.
    EXPECT_EQ(store().addInt("high", 5), max);
    store().setInt("low", min + 1);
    EXPECT_EQ(store().addInt("low", -5), min);
}

TEST_F(SettingsStoreTest, ConcurrentAddIntLosesNothing) {
    ASSERT_TRUE(SettingsStore::open(path()));
    constexpr int kThreads = 8;
    constexpr int kAdds = 1000;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread appends only to its own inner vector, and the outer one has its full size
        // already, so the store is the only thing the threads contend for.
        threads.emplace_back([&seen, t] {
            for (int i = 0; i < kAdds; ++i) {
                seen[t].push_back(store().addInt("counter", 1));
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::set<int> results;
    for (const std::vector<int>& values : seen) {
        results.insert(values.begin(), values.end());
    }
    // Every add saw a value no other add saw: no two read the same old value.
    EXPECT_EQ(results.size(), static_cast<size_t>(kThreads * kAdds));
    EXPECT_EQ(store().getInt("counter", 0), kThreads * kAdds);
    reopen();
    EXPECT_EQ(store().getInt("counter", 0), kThreads * kAdds);
}

TEST_F(SettingsStoreTest, WithoutAFileValuesLiveInMemoryOnly) {
    store().setInt("coins", 10);
    EXPECT_EQ(store().addInt("coins", 5), 15);
    EXPECT_EQ(store().getInt("coins", 0), 15);
    // With no file behind the store, closing discards what was set.
    SettingsStore::close();
    EXPECT_FALSE(store().has("coins"));
}

TEST_F(SettingsStoreTest, AnUnusablePathLeavesTheStoreInMemory) {
    const fs::path missingFolder = dir_ / "no-such-folder" / "settings.db";
    EXPECT_FALSE(SettingsStore::open(missingFolder.string()));
    store().setInt("coins", 3);
    EXPECT_EQ(store().getInt("coins", 0), 3);
    // Opening does not create missing parent folders.
    EXPECT_FALSE(fs::exists(missingFolder.parent_path()));
}

TEST_F(SettingsStoreTest, WritesReachAPlainSqliteTableAtTheCommit) {
    ASSERT_TRUE(SettingsStore::open(path()));
    store().setInt("int", 7);
    store().setBool("flag", true);
    store().setDouble("real", 0.5);
    store().setString("text", "hi");
    store().setInt("gone", 1);

    // Read by a second connection while the store still holds the file open.
    const char* rows = "SELECT key, typeof(value), value FROM settings ORDER BY key";
    // None of the five writes has reached the file yet, though the store already answers with
    // them.
    EXPECT_EQ(query(path(), rows), Rows{});
    EXPECT_EQ(store().getInt("int", 0), 7);
    ASSERT_TRUE(store().commit());
    EXPECT_EQ(query(path(), "PRAGMA journal_mode"), (Rows{{"wal"}}));
    // The value column has no declared type, so SQLite keeps each value in the type it was written
    // with; booleans go in as integers, as the flag row below shows.
    const Rows layout = query(path(), "SELECT name, type, pk FROM pragma_table_info('settings')");
    EXPECT_EQ(layout, (Rows{{"key", "TEXT", "1"}, {"value", "", "0"}}));
    EXPECT_EQ(query(path(), rows), (Rows{{"flag", "integer", "1"},
                                         {"gone", "integer", "1"},
                                         {"int", "integer", "7"},
                                         {"real", "real", "0.5"},
                                         {"text", "text", "hi"}}));

    store().remove("gone");
    store().setInt("int", 8);
    // A commit carries removals as well as changed values.
    ASSERT_TRUE(store().commit());
    EXPECT_EQ(query(path(), "SELECT key, value FROM settings WHERE key IN ('gone', 'int')"),
              (Rows{{"int", "8"}}));
}

// The file holds no more than this many bytes while it lives: writes past it fail as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Writing past the limit raises SIGXFSZ, which ends the process by default; with the
        // signal ignored, the write returns an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays as it was, so the destructor can
        // raise the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

// Counts captured lines that contain the text; a line that has it twice still counts once.
size_t countLogged(const std::string& text) {
    const std::vector<std::string> lines = engine::Log::captured();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(text) != std::string::npos;
    }));
}

TEST_F(SettingsStoreTest, AFailedCommitKeepsTheValuesLogsOnceAndIsRetried) {
    ASSERT_TRUE(SettingsStore::open(path()));
    store().setInt("coins", 1);
    ASSERT_TRUE(store().commit());
    {
        // With one byte allowed, commits cannot write to the file while reads of it go on working.
        // The limit ends with this block.
        const FileSizeLimit full(1);
        store().setInt("coins", 2);
        store().setString("name", "fern");
        store().remove("missing");
        // Each round adds one after its failed commit, so frames ends at 5 and shows that writes
        // made between failures are kept too.
        for (int frame = 0; frame < 5; ++frame) {
            EXPECT_FALSE(store().commit());
            store().addInt("frames", 1);
        }
        EXPECT_EQ(store().getInt("coins", 0), 2);
        EXPECT_EQ(store().getString("name", ""), "fern");
        // The file still holds the last commit that succeeded.
        EXPECT_EQ(query(path(), "SELECT value FROM settings WHERE key = 'coins'"), (Rows{{"1"}}));
    }
    EXPECT_EQ(countLogged("failed"), 1u);
    // The first commit after the limit is lifted carries everything held back, and the recovery is
    // logged once.
    EXPECT_TRUE(store().commit());
    EXPECT_EQ(countLogged("saved again"), 1u);
    reopen();
    EXPECT_EQ(store().getInt("coins", 0), 2);
    EXPECT_EQ(store().getString("name", ""), "fern");
    EXPECT_EQ(store().getInt("frames", 0), 5);
}

TEST_F(SettingsStoreTest, ASaveRemovedWhileInUseIsMadeAgainWithEverythingAtTheNextCommit) {
    ASSERT_TRUE(SettingsStore::open(path()));
    store().setInt("level", 7);
    ASSERT_TRUE(store().commit());
    // In WAL mode SQLite keeps the -wal and -shm files beside the database. All three go, so
    // nothing of level is left under these names.
    for (const char* side : {"", "-wal", "-shm"}) {
        fs::remove(path() + side);
    }
    store().setInt("coins", 30);
    // Only coins is pending, yet level must be written too, since it had been committed to the
    // removed file alone.
    ASSERT_TRUE(store().commit());
    EXPECT_EQ(countLogged("removed while in use"), 1u);
    reopen();
    EXPECT_EQ(store().getInt("level", 0), 7);
    EXPECT_EQ(store().getInt("coins", 0), 30);
}

TEST_F(SettingsStoreTest, AnAdditionCommittedAtOnceLeavesTheFramesOtherWritesWaiting) {
    ASSERT_TRUE(SettingsStore::open(path()));
    store().setInt("bought", 1);
    ASSERT_TRUE(store().commit());

    // The frame takes the unit and starts granting; a delivery arrives before the frame ends.
    EXPECT_EQ(store().addInt("bought", -1), 0);
    store().setInt("coins", 500);
    // An immediate addition starts from the committed value in the file, 1 + 1 = 2, while memory
    // goes from its pending 0 to 1. The coins and the earlier -1 stay pending.
    EXPECT_EQ(store().addIntAndCommit("bought", 1), 1);
    EXPECT_EQ(store().addIntAndCommit("other", 1), 1);
    // The file counts both units and no goods: a kill now grants both later.
    EXPECT_EQ(query(path(), "SELECT key, value FROM settings ORDER BY key"),
              (Rows{{"bought", "2"}, {"other", "1"}}));

    // The frame's own commit then writes memory's 1 over the file's 2, together with the coins, so
    // the unit taken and the goods granted reach the file together.
    ASSERT_TRUE(store().commit());
    EXPECT_EQ(query(path(), "SELECT key, value FROM settings ORDER BY key"),
              (Rows{{"bought", "1"}, {"coins", "500"}, {"other", "1"}}));
}

TEST_F(SettingsStoreTest, AdditionsMadeWithNoSaveOpenAreAppliedWhenOneOpens) {
    ASSERT_TRUE(SettingsStore::open(path()));
    store().setInt("bought", 4);
    SettingsStore::close();
    // With nothing open, memory counts these from 0 to 9. They also outlive the lack of a file:
    // opening adds them to the stored 4, giving 13.
    for (int i = 0; i < 9; ++i) {
        store().addIntAndCommit("bought", 1);
    }
    EXPECT_EQ(store().getInt("bought", 0), 9);  // the game, if it reads before opening
    ASSERT_TRUE(SettingsStore::open(path()));
    EXPECT_EQ(store().getInt("bought", 0), 13);
    // The sum is in the file as soon as the open returns, with no commit from here.
    EXPECT_EQ(query(path(), "SELECT value FROM settings WHERE key = 'bought'"), (Rows{{"13"}}));
    // A second open must not add the nine again.
    reopen();
    EXPECT_EQ(store().getInt("bought", 0), 13);
}

TEST_F(SettingsStoreTest, ASaveHeldByAnotherProcessIsRefusedUntilThatProcessDies) {
    ASSERT_TRUE(SettingsStore::open(path()));
    store().setInt("level", 3);
    // Closed before the fork, because a SQLite connection must not be carried into a child
    // process.
    SettingsStore::close();

    // The child sends one byte once it has committed, and the parent's read blocks until then, so
    // the order is fixed without sleeping.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        SettingsStore::open(path());
        store().setInt("level", 4);
        store().commit();
        const char byte = 1;
        (void)!write(ready[1], &byte, 1);
        // The child stays here with the save open. Should pause return, _exit ends it without
        // running the test framework's remaining code a second time.
        pause();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);

    EXPECT_FALSE(SettingsStore::open(path()));
    EXPECT_TRUE(SettingsStore::inUseElsewhere());
    EXPECT_EQ(countLogged("in use by another"), 1u);
    // A refused open loads nothing, not even for reading.
    EXPECT_FALSE(store().has("level"));
    store().setInt("level", 1);            // kept in memory, never written over the other's save
    store().addIntAndCommit("bought", 1);  // a delivery waits for a save of its own
    SettingsStore::close();

    // SIGKILL gives the child no chance to close the store. Waiting for it makes sure the system
    // has released its files before the next open.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    ASSERT_TRUE(SettingsStore::open(path()));
    EXPECT_FALSE(SettingsStore::inUseElsewhere());
    // The child's 4 stands: the 1 set meanwhile went with the close, whereas the immediate
    // addition was kept and applied to the file now opened.
    EXPECT_EQ(store().getInt("level", 0), 4);
    EXPECT_EQ(store().getInt("bought", 0), 1);
}

// Runs body in a child process that cannot bypass file permissions; its exit code is body's result.
int runUnprivileged(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        // Root is not bound by permission bits, so the child gives up that identity. The group
        // goes first, since after setuid the process may no longer change it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(100);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 101 stands for a child that did not exit by itself, and 100 above for a failed change of
    // user. Both lie beyond 15, the largest sum of the caller's failure bits.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 101;
}

// The parameter picks what refuses writes: true for the folder, false for the file.
class UnwritableSaveTest : public SettingsStoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnwritableSaveTest, IsReadReportedOnceAndPlayedFromMemory) {
    const bool folder = GetParam();
    ASSERT_TRUE(SettingsStore::open(path()));
    store().setInt("level", 12);
    SettingsStore::close();
    // Either the file or its folder refuses writes; the other allows them to anyone.
    const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    const fs::perms enterable = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    // The folder stays enterable in both cases, or the file in it could not be reached at all. A
    // read-only folder is enough to stop writing, as SQLite needs to create its side files there.
    fs::permissions(dir_, readable | enterable | (folder ? fs::perms::none : writable));
    fs::permissions(path(), readable | (folder ? writable : fs::perms::none));
    const int result = runUnprivileged([this] {
        // The fork copied the lines captured so far, so they are cleared for the counts below to
        // cover this open alone.
        engine::Log::clearCaptured();
        // Each check adds its own bit, so the exit code tells which ones failed: 5 would mean the
        // open (1) and the final level (4).
        int failures = SettingsStore::open(path()) ? 1 : 0;
        failures += store().getInt("level", 0) == 12 ? 0 : 2;
        for (int frame = 0; frame < 30; ++frame) {
            store().addInt("level", 1);
            store().commit();
        }
        // Thirty additions to the 12 read from the file give 42 in memory, although none of the
        // thirty commits can save them.
        failures += store().getInt("level", 0) == 42 ? 0 : 4;
        failures += countLogged("ERROR") == 1 && countLogged("cannot be written") == 1 ? 0 : 8;
        return failures;
    });
    // Write access is given back so that the store can open the file normally and the teardown can
    // delete the folder.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::permissions(path(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(SettingsStore::open(path()));
    // Nothing the child added has reached the file.
    EXPECT_EQ(store().getInt("level", 0), 12);
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnwritableSaveTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Folder" : "File";
                         });

// One kind of bad file. The name labels the test, and the function builds the content when the
// test runs, not when it is registered.
struct Damage {
    const char* name;
    std::string (*bytes)();
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the
// struct's raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

class DamagedSettingsFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettingsFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
    const std::string damage = GetParam().bytes();
    writeFile(path(), damage);

    // Damage does not make the open fail: the bad file is renamed and a usable empty one takes its
    // place.
    ASSERT_TRUE(SettingsStore::open(path()));
    EXPECT_FALSE(store().has("coins"));
    const std::vector<std::string> logged = engine::Log::captured();
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("damaged"), std::string::npos) << logged.back();
    EXPECT_EQ(readFile(path() + ".damaged-1"), damage);

    store().setInt("coins", 9);
    reopen();
    EXPECT_EQ(store().getInt("coins", 0), 9);

    // A second damage goes to a new name and leaves the first aside file as it was.
    SettingsStore::close();
    // The prefix makes this content differ from the first, so overwriting the first aside file
    // would be noticed. It also shifts any SQLite header away from the start.
    writeFile(path(), "second damage " + damage);
    ASSERT_TRUE(SettingsStore::open(path()));
    EXPECT_FALSE(store().has("coins"));
    EXPECT_EQ(readFile(path() + ".damaged-1"), damage);
    EXPECT_EQ(readFile(path() + ".damaged-2"), "second damage " + damage);
}

TEST_P(DamagedSettingsFileTest, IsMovedAsideAndTheLastBackupRestored) {
    ASSERT_TRUE(SettingsStore::open(path()));
    store().setInt("level", 9);
    store().setString("name", "fern");
    store().requestBackup();
    EXPECT_FALSE(fs::exists(path() + ".backup"));  // taken with the commit, after the frame's writes
    ASSERT_TRUE(store().commit());
    ASSERT_TRUE(fs::exists(path() + ".backup"));
    store().setInt("level", 10);  // after the backup
    SettingsStore::close();
    const std::string damage = GetParam().bytes();
    writeFile(path(), damage);

    engine::Log::clearCaptured();
    ASSERT_TRUE(SettingsStore::open(path()));
    // The close wrote 10 to the main file only, so reading 9 shows that the value came from the
    // backup.
    EXPECT_EQ(store().getInt("level", 0), 9);
    EXPECT_EQ(store().getString("name", ""), "fern");
    EXPECT_EQ(countLogged("restored"), 1u);
    // The restore line is the only one logged; the damage gets no second report.
    EXPECT_EQ(engine::Log::captured().size(), 1u);
    EXPECT_EQ(readFile(path() + ".damaged-1"), damage);
    // The restored save must take new writes and keep them, not just be readable.
    store().setInt("level", 11);
    reopen();
    EXPECT_EQ(store().getInt("level", 0), 11);
}

std::string garbage() {
    return std::string("this is not a database \x01\x02\x03\xff");
}

std::string headerOnly() {
    // The length is given because the text contains zero bytes, where a plain conversion would
    // stop. Its 25 bytes are the 16-byte SQLite header string, two more bytes and seven letters,
    // well short of the 100-byte file header.
    return std::string("SQLite format 3\0\x10\x00garbage", 25);
}

// A real database whose pages after the first are overwritten: the header still says SQLite and the
// schema reads, but the table's tree is broken.
std::string brokenPages() {
    const fs::path scratch = fs::path(::testing::TempDir()) / ("broken-" + std::to_string(getpid()) + ".db");
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    // 200 rows of 100 random bytes come to about 20000 bytes, so the table spreads over many
    // 1024-byte pages after the first.
    sqlite3_exec(db,
                 "PRAGMA page_size=1024; CREATE TABLE settings(key TEXT PRIMARY KEY, value);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                 "INSERT INTO settings SELECT 'key' || i, randomblob(100) FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = readFile(scratch);
    fs::remove(scratch);
    // Starts at the page size set above, so the first page with the header and schema stays whole.
    // The pattern depends only on the position, so the overwriting bytes are the same in each run.
    for (size_t i = 1024; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 37);
    }
    return bytes;
}

// A sound database written by something else, with its own table of that name.
std::string otherLayout() {
    const fs::path scratch = fs::path(::testing::TempDir()) / ("other-" + std::to_string(getpid()) + ".db");
    sqlite3* db = nullptr;
    sqlite3_open(scratch.c_str(), &db);
    // SQLite itself finds nothing wrong with this file; only the column names differ from the key
    // and value the store uses, and that alone must count as damage.
    sqlite3_exec(db, "CREATE TABLE settings(name, data); INSERT INTO settings VALUES('a', 1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    std::string bytes = readFile(scratch);
    fs::remove(scratch);
    return bytes;
}

// Both damage tests run once for each of these four contents, and the name becomes the last part
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSettingsFileTest,
                         ::testing::Values(Damage{"Garbage", garbage}, Damage{"HeaderOnly", headerOnly},
                                           Damage{"BrokenPages", brokenPages},
                                           Damage{"OtherLayout", otherLayout}),
                         [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

}  // namespace
