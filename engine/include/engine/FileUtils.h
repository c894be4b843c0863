#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Finds and reads the game's packed resources. Names are relative to the resource root and are looked
// up in each search path in the order added, then in the root itself. Names come from data files, so
// a name that would leave the root (absolute, or with a ".." part) is never found.
class FileUtils {
  public:
    static FileUtils& instance();

    void setResourceRoot(const std::string& root);
    const std::string& resourceRoot() const { return root_; }
    // A folder below the root; false (and not added) when it would leave the root.
    bool addSearchPath(const std::string& relative);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }

    // The path of the first regular file found for the name, empty when there is none.
    std::string fullPathFor(const std::string& name) const;
    bool exists(const std::string& name) const;
    // The file's contents, empty when it is missing or unreadable.
    std::vector<unsigned char> readBytes(const std::string& name) const;
    std::string readText(const std::string& name) const;

    // Where the game may write (the settings file lives there).
    void setWritablePath(const std::string& path) { writablePath_ = path; }
    const std::string& writablePath() const { return writablePath_; }

    // No root, no search paths, no writable folder.
    void reset();

  private:
    FileUtils() = default;
    // Where the name may lie, in lookup order; empty for a name that is refused.
    std::vector<std::filesystem::path> candidatesFor(const std::string& name) const;

    std::string root_;
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace engine
