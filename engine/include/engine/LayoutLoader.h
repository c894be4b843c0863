#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/Timeline.h"

struct cJSON;

namespace engine {

// Marks the root of a layout that has no file. Typed lookups under it make the
// children they ask for, so screens still being built and tests can run.
class LayoutPlaceholder : public Node {
  public:
    static LayoutPlaceholder* create(const std::string& file);
    using Node::init;
    bool init(const std::string& file);
    const std::string& getFile() const { return file_; }

  private:
    std::string file_;
};

// Reads our JSON layout files (see assets/layouts/README.md). A name the game gives,
// with or without an extension, is looked up as "layouts/<base>.json" on the search paths.
class LayoutLoader {
  public:
    using Creator = std::function<Node*(const cJSON* object)>;

    static LayoutLoader& instance();

    Node* createNode(const std::string& file);
    Timeline* createTimeline(const std::string& file);
    // Strict: a missing file gives null and typed lookups make nothing.
    void setStrict(bool strict) { strict_ = strict; }
    bool isStrict() const { return strict_; }
    // Layout names for which a placeholder was handed out, for the host's report.
    const std::set<std::string>& placeholders() const { return placeholders_; }
    // What was asked for and not found, in order, once each: layout files that are missing or
    // not valid, and typed child lookups that found nothing (or another type) outside a
    // placeholder, so that a test can fail on a misnamed file or child.
    const std::vector<std::string>& misses() const { return misses_; }
    void noteMissingChild(const Node* root, std::string_view pathOrName, bool otherType);
    void registerType(const std::string& type, Creator creator) { creators_[type] = std::move(creator); }
    void reset();

    static std::string layoutPathFor(const std::string& file);

  private:
    LayoutLoader();
    Node* build(const cJSON* object);
    void applyCommon(Node* node, const cJSON* object);

    std::map<std::string, Creator> creators_;
    void noteMiss(std::string what);

    std::set<std::string> placeholders_;
    std::vector<std::string> misses_;
    bool strict_ = false;
};

// Registers the widget and media node types; defined with those types.
void registerBuiltinLayoutTypes(LayoutLoader& loader);

// Whether the node lies under a placeholder root, where lookups may create children.
LayoutPlaceholder* placeholderAbove(Node* node);

// Looks a child up by path ("a/b") or by name anywhere below root. Under a placeholder
// (and unless the loader is strict) a missing child is made with the asked-for type.
template <typename T>
T* findChild(Node* root, std::string_view pathOrName) {
    if (!root)
        return nullptr;
    auto& loader = LayoutLoader::instance();
    if (Node* found = root->findChild(pathOrName)) {
        T* typed = dynamic_cast<T*>(found);
        if (!typed)
            loader.noteMissingChild(root, pathOrName, true);
        return typed;
    }
    if (loader.isStrict() || !placeholderAbove(root)) {
        loader.noteMissingChild(root, pathOrName, false);
        return nullptr;
    }
    Node* parent = root;
    std::string_view rest = pathOrName;
    for (auto slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
        Node* next = parent->getChildByName(rest.substr(0, slash));
        if (!next) {
            next = Node::create();
            next->setName(std::string(rest.substr(0, slash)));
            parent->addChild(next);
        }
        parent = next;
        rest = rest.substr(slash + 1);
    }
    T* made = T::create();
    made->setName(std::string(rest));
    parent->addChild(made);
    return made;
}

}  // namespace engine
