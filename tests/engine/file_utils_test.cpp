/*
 * Checks how FileUtils finds and reads files below a resource root, and that names leading out of
 * it are refused. Each test gets a fresh folder tree in which files with the same name hold
 * different text, so the bytes read show which folder won. FileUtils is a shared instance: it is
 * reset first, then given its root, and reset again at the end.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using engine::FileUtils;

namespace {

class FileUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's files.
        base_ = fs::path(::testing::TempDir()) / ("file-utils-" + std::to_string(getpid()));
        fs::remove_all(base_);
        // The root sits one level below the base, so secret.txt can be a real file outside the
        // root but inside the folder that is cleaned up.
        root_ = base_ / "res";
        write("a.txt", "root");
        write("only.txt", "only in root");
        write("first/a.txt", "first");
        write("second/a.txt", "second");
        // The explicit length matters: without it the string would end at the leading zero byte.
        write("second/b.bin", std::string("\0\x01\xff", 3));
        write("../secret.txt", "outside");
        files().reset();
        files().setResourceRoot(root_.string());
        engine::Log::setQuiet(true);
        engine::Log::setCapture(true);
    }
    void TearDown() override {
        files().reset();
        fs::remove_all(base_);
    }

    void write(const std::string& name, const std::string& bytes) {
        const fs::path path = root_ / name;
        fs::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // when write returns.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static FileUtils& files() { return FileUtils::instance(); }

    fs::path base_;
    fs::path root_;
};

TEST_F(FileUtilsTest, SearchPathsInOrderThenTheRoot) {
    EXPECT_TRUE(files().addSearchPath("first"));
    EXPECT_TRUE(files().addSearchPath("second"));
    EXPECT_EQ(files().fullPathFor("a.txt"), (root_ / "first" / "a.txt").string());
    EXPECT_EQ(files().fullPathFor("b.bin"), (root_ / "second" / "b.bin").string());
    EXPECT_EQ(files().fullPathFor("only.txt"), (root_ / "only.txt").string());
    // No search path holds a second/a.txt, so the name falls through to the root, where it matches
    // as a relative path.
    EXPECT_EQ(files().fullPathFor("second/a.txt"), (root_ / "second" / "a.txt").string());
    EXPECT_EQ(files().fullPathFor("missing.txt"), "");
    EXPECT_EQ(files().fullPathFor("first"), "");  // a folder is not a file
    EXPECT_TRUE(files().exists("b.bin"));
    EXPECT_FALSE(files().exists("missing.txt"));
}

TEST_F(FileUtilsTest, ReadsBytesAndText) {
    files().addSearchPath("second");
    EXPECT_EQ(files().readBytes("b.bin"), (std::vector<unsigned char>{0x00, 0x01, 0xff}));
    // The root has its own a.txt, but search paths are tried before it.
    EXPECT_EQ(files().readText("a.txt"), "second");
    EXPECT_TRUE(files().readBytes("missing.bin").empty());
    EXPECT_EQ(files().readText("missing.txt"), "");
}

TEST_F(FileUtilsTest, NamesThatLeaveTheRootAreNotFound) {
    files().addSearchPath("first");
    const std::string absolute = (base_ / "secret.txt").string();
    // first/../a.txt would end at an existing file inside the root and is refused all the same:
    // where a name ends up does not excuse the step upward.
    for (const std::string& name : {std::string("../secret.txt"), std::string("first/../../secret.txt"),
                                    std::string("first/../a.txt"), absolute, std::string("")}) {
        EXPECT_EQ(files().fullPathFor(name), "") << name;
        EXPECT_TRUE(files().readBytes(name).empty()) << name;
    }
    EXPECT_FALSE(engine::Log::captured().empty());
}

TEST_F(FileUtilsTest, SearchPathsThatLeaveTheRootAreRefused) {
    EXPECT_FALSE(files().addSearchPath(".."));
    EXPECT_FALSE(files().addSearchPath("first/../.."));
    EXPECT_FALSE(files().addSearchPath(base_.string()));
    EXPECT_TRUE(files().searchPaths().empty());
    // This name has no upward step itself; it would be found only if one of the refused folders
    // had been kept as a search path.
    EXPECT_EQ(files().fullPathFor("secret.txt"), "");
}

TEST_F(FileUtilsTest, WritablePathAndReset) {
    files().setWritablePath(base_.string());
    files().addSearchPath("first");
    EXPECT_EQ(files().writablePath(), base_.string());
    files().reset();
    EXPECT_EQ(files().writablePath(), "");
    EXPECT_EQ(files().resourceRoot(), "");
    EXPECT_TRUE(files().searchPaths().empty());
}

}  // namespace
