#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The host's output: one line a happening, "<seconds> <kind> <details>".
class Report {
  public:
    explicit Report(bool verbose) : verbose_(verbose) {}

    void setTime(double seconds) { time_ = seconds; }
    void line(const std::string& kind, const std::string& details) const;
    // Scene changes, popups opened on the running scene, changes of coins, lives and level and, when
    // verbose, sounds and notifications.
    void afterFrame();
    // The type names of the scene and popups that opened in the last frame.
    const std::vector<std::string>& opened() const { return opened_; }
    // Whether the last frame changed the scene or opened or closed a popup.
    bool changed() const { return changed_; }

  private:
    void reportScene();
    void reportValues();
    void reportChange(const char* kind, std::optional<int>& last, int now);
    // By serial, so that popups opened in one frame are reported in the order they were made.
    using Popups = std::map<unsigned long long, const engine::Node*>;
    void collectPopups(const engine::Node* parent, int depth, Popups& out) const;
    void reportSounds();
    void reportNotifications();

    bool verbose_;
    double time_ = 0;
    unsigned long long scene_ = 0;  // the running scene's serial, 0 for none
    // Popups by serial: a new popup may take the address of one just removed.
    std::set<unsigned long long> shown_;
    std::optional<int> coins_;
    std::optional<int> lives_;
    std::optional<int> level_;
    std::vector<std::string> opened_;
    bool changed_ = false;
};

// Whether the node is one of the game's dialog forms (a message box, a popup), which is a popup even
// when it opens together with its scene.
bool isDialog(const engine::Node* node);
// The node's class without its namespace; `engineClass` tells whether it is one of the engine's.
std::string typeName(const engine::Node* node, bool* engineClass = nullptr);
