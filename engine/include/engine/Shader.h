#pragma once

#include <map>
#include <string>

#include "engine/Ref.h"

namespace engine {

// A named shader program. Nothing is compiled: the stand-in keeps the program's name and its
// fragment source so that the game's effects can be made, fail and be recorded.
class GLProgram : public Ref {
  public:
    // Null when the source is empty.
    static GLProgram* createWithSource(const std::string& name, const std::string& fragmentSource) {
        return createRef<GLProgram>(name, fragmentSource);
    }
    // Reads the fragment source through FileUtils; null when the file is missing or empty.
    static GLProgram* createWithFile(const std::string& name, const std::string& fragmentFile);
    bool init(const std::string& name, const std::string& fragmentSource);

    const std::string& getName() const { return name_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }

  private:
    std::string name_;
    std::string fragmentSource_;
};

// The programs by name. It always holds the built-in kGrey (grey scale).
class ShaderCache {
  public:
    static constexpr const char* kGrey = "grey";

    static ShaderCache& instance();

    void addProgram(GLProgram* program);
    GLProgram* getProgram(const std::string& name) const;
    // Only the built-in programs again.
    void reset();

  private:
    ShaderCache();

    std::map<std::string, RefPtr<GLProgram>> programs_;
};

}  // namespace engine
