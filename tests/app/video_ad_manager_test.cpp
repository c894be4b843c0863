/*
 * Feeds the native video callbacks to the ad manager and checks what it posts and sends to Java. A
 * watched video only raises the static isWatchFinish; a VideoAdManager node in the running scene
 * looks at it once a second, posts msg_video_watched and lowers it. As the flag outlives the
 * nodes, a test depends on whether a node is in the scene while time is stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/JavaCalls.h"
#include "app/NativeCallbacks.h"
#include "app/VideoAdManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

namespace {

class VideoAdManagerTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        scene_ = engine::Scene::create();
        engine::Director::instance().runWithScene(scene_.get());
        // The scene gets one frame before the clearing, so that nothing posted on its way in is
        // counted.
        stepFrames(1);
        clearNotifications();
    }

    VideoAdManager* addNode() {
        auto* node = VideoAdManager::create();
        scene_->addChild(node);
        return node;
    }

    size_t watchedPosts() const {
        const auto posted = notifications();
        return static_cast<size_t>(std::count(posted.begin(), posted.end(), "msg_video_watched"));
    }

    engine::RefPtr<engine::Scene> scene_;
};

TEST_F(VideoAdManagerTest, ChecksOnceASecond) {
    EXPECT_FALSE(addNode()->isVisible());
    sendVideoWatched();
    step(0.5);
    EXPECT_EQ(watchedPosts(), 0u);
    step(0.5);
    EXPECT_EQ(watchedPosts(), 1u);
    EXPECT_FALSE(VideoAdManager::isWatchFinish);
    step(3);
    EXPECT_EQ(watchedPosts(), 1u);
}

TEST_F(VideoAdManagerTest, TwoVideosBeforeACheckPostOnce) {
    addNode();
    sendVideoWatched();
    // The flag is no counter: raised twice before a check, it still gives one post.
    sendVideoWatched();
    step(1);
    EXPECT_EQ(watchedPosts(), 1u);
}

TEST_F(VideoAdManagerTest, AVideoWatchedWithoutANodeWaitsForTheNextOne) {
    sendVideoWatched();
    step(2);
    EXPECT_EQ(watchedPosts(), 0u);
    addNode();
    step(1);
    EXPECT_EQ(watchedPosts(), 1u);
}

TEST_F(VideoAdManagerTest, RemovingTheNodeStopsTheChecks) {
    addNode()->removeFromParent();
    sendVideoWatched();
    step(2);
    EXPECT_EQ(watchedPosts(), 0u);
    EXPECT_TRUE(VideoAdManager::isWatchFinish);
}

TEST_F(VideoAdManagerTest, AVideoFromAnotherThreadIsPostedOnTheRenderingThread) {
    addNode();
    // Joined before time moves on, so the flag is surely up when the check comes.
    std::thread([] { sendVideoWatched(); }).join();
    step(1);
    EXPECT_EQ(watchedPosts(), 1u);
}

TEST_F(VideoAdManagerTest, TracksReadinessAndTheRequest) {
    const struct {
        int status;
        bool ready;
    } cases[] = {{1, true}, {2, false}, {1, true}, {0, false}, {-1, false}};
    // Of these values just 1 means ready, and it does so again after a 2.
    for (const auto& c : cases) {
        sendVideoStatus(c.status);
        EXPECT_EQ(VideoAdManager::isReady, c.ready) << c.status;
    }
    EXPECT_EQ(VideoAdManager::type, kVideoNone);
    EXPECT_FALSE(VideoAdManager::watchedFor(kVideoUnused));
    VideoAdManager::request(kVideoExtraCardsFive);
    EXPECT_EQ(java.messages(), std::vector<int>{kMessageRewardedVideo});
    EXPECT_TRUE(VideoAdManager::watchedFor(kVideoExtraCardsFive));
    // watchedFor follows the type of the last request, so another type does not match.
    EXPECT_FALSE(VideoAdManager::watchedFor(kVideoExtraCardsThree));
}

}  // namespace
