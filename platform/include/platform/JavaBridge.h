#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// What the app's Java side answers to the library's three outgoing calls.
class JavaHost {
  public:
    virtual ~JavaHost() = default;
    virtual void sendMessage(int message) = 0;
    virtual int getValue(int id) = 0;
    virtual void logEvent(const std::string& name, const std::string& payload) = 0;
};

// The library's only way out to the Java side; the host behind it is replaceable.
// With no host set, messages and events are dropped and every value reads -1.
class JavaBridge {
  public:
    static void setHost(JavaHost* host);
    static JavaHost* host();
    static void sendMessage(int message);
    static int getValue(int id);
    static void logEvent(const std::string& name, const std::string& payload);
};

struct LoggedEvent {
    std::string name;
    std::string payload;
    bool operator==(const LoggedEvent&) const = default;
};

// Records every call; values come from a table set by the test (missing ids read -1).
class RecordingJavaHost : public JavaHost {
  public:
    void sendMessage(int message) override;
    int getValue(int id) override;
    void logEvent(const std::string& name, const std::string& payload) override;

    void setValue(int id, int value);
    std::vector<int> messages() const;
    std::vector<LoggedEvent> events() const;
    std::vector<LoggedEvent> eventsNamed(const std::string& name) const;
    void clear();

  private:
    mutable std::mutex mutex_;
    std::map<int, int> values_;
    std::vector<int> messages_;
    std::vector<LoggedEvent> events_;
};

}  // namespace platform
