#include "engine/FileUtils.h"

#include "engine/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

namespace fs = std::filesystem;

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

template <typename Container>
Container readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Container(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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

std::string FileUtils::fullPathFor(const std::string& name) const {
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
    candidates.push_back(fs::path(root_) / name);
    for (const fs::path& candidate : candidates) {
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
    const std::string path = fullPathFor(name);
    return path.empty() ? std::vector<unsigned char>{} : readFile<std::vector<unsigned char>>(path);
}

std::string FileUtils::readText(const std::string& name) const {
    const std::string path = fullPathFor(name);
    return path.empty() ? std::string{} : readFile<std::string>(path);
}

void FileUtils::reset() {
    root_.clear();
    searchPaths_.clear();
    writablePath_.clear();
}

}  // namespace engine
