#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// String-named notifications. Observers are keyed by a target; an observer removed
// during a post is not called, one added during a post waits for the next post.
class NotificationCenter {
  public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter& instance();

    void addObserver(const void* target, const std::string& name, Callback callback);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    void postNotification(const std::string& name, Ref* object = nullptr);
    size_t observerCount(const std::string& name) const;

    // Every post is also recorded for tests and the host's report.
    const std::vector<std::string>& posted() const { return posted_; }
    void clearPosted() { posted_.clear(); }
    void reset();

  private:
    struct Observer {
        const void* target;
        std::string name;
        Callback callback;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Observer>> observers_;
    std::vector<std::string> posted_;
};

}  // namespace engine
