#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "platform/JavaBridge.h"
#include "support/RelaunchSweep.h"

namespace engine {
class Node;
}

// The fixture every suite builds on: a fresh settings file in a temporary folder, the
// built resources, a fixed local time in UTC, a recording Java host, a running view of
// 1280x720 and frame stepping at 1/60 s.
//
// Resources are strict: a layout file, a child looked up in it or a sprite frame that does not
// exist fails the test with its name, and no placeholder is made up for a missing layout.
class GameTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override;
    void TearDown() override;

    // Steps whole frames of 1/60 s until `seconds` have passed.
    void step(double seconds);
    void stepFrames(int frames);
    // A finger held still on the world point while `seconds` of frames pass, then lifted.
    void hold(engine::Vec2 worldPoint, double seconds);

    // Closes and reopens the settings file and resets process-wide state: a relaunch.
    void relaunch();
    // A fresh install: the save is deleted, and clock, draws, sounds, notifications, the view and
    // the Java record are back where SetUp left them. Resources stay as the fixture set them.
    void startOver();

    // Walks `sequence` to its end and then from a fresh save once for every `every`-th frame of
    // it, relaunching there and handing over to `finish` (see RelaunchSweep.h). Stops at the
    // first cut that fails.
    void relaunchAtEveryFrame(const PaidSequence& sequence, const FinishAndCheck& finish, int every = 1);

    std::filesystem::path tempDir() const { return temp_; }
    std::filesystem::path settingsPath() const { return temp_ / "settings.db"; }

    // Notifications posted since the last clear, in order.
    std::vector<std::string> notifications() const;
    void clearNotifications();
    // Effect and music files played since the last clear.
    std::vector<std::string> soundsPlayed() const;

    // Opt-outs for a test that asks for something missing on purpose: one name as the failure
    // gives it ("layout x", "frame x.png", "child \"a/b\" under \"root\""), or every
    // placeholder the lenient loader hands out.
    void allowMissing(std::string what);
    void allowPlaceholders();

    platform::RecordingJavaHost java;

  private:
    // What a new process starts with: the clock, the draws, sounds, notifications, the view.
    void startProcess();
    void failOnMissingResources() const;

    std::filesystem::path temp_;
    std::set<std::string> allowedMissing_;
    bool placeholdersAllowed_ = false;
};
