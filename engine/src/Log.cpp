/*
 * Formats log lines, writes them to stderr and can keep copies for later reading. All callers
 * share one state behind one mutex, so the settings and the captured lines may be used from
 * several threads.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    bool quiet = false;
    bool errorsOnly = false;
    bool capture = false;
    std::vector<std::string> lines;
};

LogState& state() {
    static LogState s;
    return s;
}

// Measures first, then prints. One pass uses up a va_list, hence the copy. The second pass may
// write size() + 1 bytes because the terminator lands on the string's own.
std::string format(const char* fmt, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (length <= 0) {
        return {};
    }
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, fmt, args);
    return text;
}

}  // namespace

void log(const char* tag, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    const std::string message = format(fmt, args);
    va_end(args);
    const std::string line = "[" + std::string(tag) + "] " + message;

    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // Quiet wins over errorsOnly, which looks for "ERROR" at the start of the message, not of the
    // tagged line. Capturing below depends on neither.
    if (!s.quiet && (!s.errorsOnly || message.rfind("ERROR", 0) == 0)) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.capture) {
        s.lines.push_back(line);
    }
}

void Log::setQuiet(bool quiet) {
    std::lock_guard lock(state().mutex);
    state().quiet = quiet;
}

void Log::setErrorsOnly(bool errorsOnly) {
    std::lock_guard lock(state().mutex);
    state().errorsOnly = errorsOnly;
}

void Log::setCapture(bool capture) {
    std::lock_guard lock(state().mutex);
    state().capture = capture;
}

std::vector<std::string> Log::captured() {
    std::lock_guard lock(state().mutex);
    return state().lines;
}

void Log::clearCaptured() {
    std::lock_guard lock(state().mutex);
    state().lines.clear();
}

}  // namespace engine
