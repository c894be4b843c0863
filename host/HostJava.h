#pragma once

#include <functional>

#include "Report.h"
#include "platform/DesktopJavaHost.h"

// The desktop Java side as the host runs it: every message and event goes to the report, and a
// rewarded video asked for is reported watched a moment later, as a real one would be.
class HostJava : public platform::DesktopJavaHost {
  public:
    HostJava(platform::DesktopJavaConfig config, Report& report);

    void sendMessage(int message) override;
    void logEvent(const std::string& name, const std::string& payload) override;
    // Fires the video callback once its delay has passed.
    void afterFrame(float dt);
    // Hands every message the game sends to `watcher`, which then answers videos itself: no video
    // is reported watched by this side any more.
    void watchMessages(std::function<void(int message)> watcher) { watcher_ = std::move(watcher); }

  private:
    Report& report_;
    float videoDue_ = -1;
    std::function<void(int)> watcher_;
};
