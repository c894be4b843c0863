/*
 * Turns resource names into paths under one root and reads the files whole. The existence checks
 * and the reads both take their paths from candidatesFor, so they try the same places in the same
 * order. The root and the search paths sit in one shared instance, and a lookup sees only what was
 * set before it.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Judges the text of the path alone: "a/../b" is refused although it would end up inside, while
// "..a" passes because only a whole ".." part counts. A rooted path is refused too, since joining
// it with operator/ would drop the resource root.
bool staysInside(const std::string& relative) {
    const fs::path path(relative);
    if (path.has_root_path()) {
        return false;
    }
    for (const fs::path& part : path) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

// The first candidate that opens as a regular file, read whole. Opened without a stat before: a level
// load feels every system call.
template <typename Container>
Container readFirst(const std::vector<fs::path>& candidates) {
    for (const fs::path& candidate : candidates) {
        const int fd = ::open(candidate.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        // Opening a directory read-only succeeds, so the type is checked on the open descriptor
        // before the file is accepted.
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            continue;
        }
        Container bytes(static_cast<size_t>(info.st_size), 0);
        size_t filled = 0;
        // read may return fewer bytes than asked, hence the loop; the resize below drops the tail
        // if the data ended early.
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
            if (got <= 0) {
                break;
            }
            filled += static_cast<size_t>(got);
        }
        ::close(fd);
        bytes.resize(filled);
        // An empty regular file also ends the search, and callers cannot tell it from no file at
        // all.
        return bytes;
    }
    return {};
}

}  // namespace

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

void FileUtils::setResourceRoot(const std::string& root) {
    root_ = root;
}

bool FileUtils::addSearchPath(const std::string& relative) {
    if (!staysInside(relative)) {
        log("files", "search path outside the resources refused: %s", relative.c_str());
        return false;
    }
    searchPaths_.push_back(relative);
    return true;
}

std::vector<fs::path> FileUtils::candidatesFor(const std::string& name) const {
    if (name.empty()) {
        return {};
    }
    if (!staysInside(name)) {
        log("files", "name outside the resources refused: %s", name.c_str());
        return {};
    }
    std::vector<fs::path> candidates;
    for (const std::string& folder : searchPaths_) {
        candidates.push_back(fs::path(root_) / folder / name);
    }
    // With root "res", folder "hd" and name "a.png" the order is res/hd/a.png, then res/a.png.
    candidates.push_back(fs::path(root_) / name);
    return candidates;
}

std::string FileUtils::fullPathFor(const std::string& name) const {
    for (const fs::path& candidate : candidatesFor(name)) {
        // With an error code, a folder that cannot be searched counts as no match instead of
        // throwing.
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) {
            return candidate.string();
        }
    }
    return {};
}

bool FileUtils::exists(const std::string& name) const {
    return !fullPathFor(name).empty();
}

std::vector<unsigned char> FileUtils::readBytes(const std::string& name) const {
    return readFirst<std::vector<unsigned char>>(candidatesFor(name));
}

std::string FileUtils::readText(const std::string& name) const {
    return readFirst<std::string>(candidatesFor(name));
}

void FileUtils::reset() {
    root_.clear();
    searchPaths_.clear();
    writablePath_.clear();
}

}  // namespace engine
