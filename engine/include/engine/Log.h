#pragma once

#include <string>
#include <vector>

namespace engine {

// Debug log to stderr, printf-style: log("settings", "opened %s", path). Safe from any thread.
void log(const char* tag, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// Switches for tests: silence stderr, and keep the lines so a test can read what was logged.
class Log {
  public:
    static void setQuiet(bool quiet);
    // Only the lines whose message starts with "ERROR" go to stderr: what a user must see.
    static void setErrorsOnly(bool errorsOnly);
    static void setCapture(bool capture);
    // Lines logged while capturing, each "[tag] message".
    static std::vector<std::string> captured();
    static void clearCaptured();
};

}  // namespace engine
