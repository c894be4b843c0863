/*
 * Exercises the Audio singleton from two sides: the record, which keeps the calls in order with
 * their kind, file, id, loop flag and volume, and the queries that tell what is playing or paused.
 * The tests share one instance, so the fixture resets it before each of them. Record indexes
 * therefore count from the test's own first call, and a call inserted early in a test shifts the
 * indexes checked after it.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

using engine::Audio;
using engine::AudioRecord;
using Kind = AudioRecord::Kind;

namespace {

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override { audio().reset(); }
    static Audio& audio() { return Audio::instance(); }
};

TEST_F(AudioTest, RecordsEveryCallInOrder) {
    const int click = audio().playEffect("mainland/click.ogg");
    const int hum = audio().playEffect("mainland/hum.ogg", true, 0.5f);
    audio().stopEffect(hum);
    audio().playMusic("mainland/theme.mp3", true);
    audio().pauseAll();
    audio().resumeAll();
    audio().stopMusic();
    audio().stopAll();

    // Ids start above zero and differ between effects, so a stop can be matched to the play that
    // began it.
    EXPECT_GT(click, 0);
    EXPECT_NE(click, hum);
    const std::vector<AudioRecord>& record = audio().record();
    ASSERT_EQ(record.size(), 8u);
    EXPECT_EQ(record[0].kind, Kind::PlayEffect);
    EXPECT_EQ(record[0].file, "mainland/click.ogg");
    EXPECT_EQ(record[0].id, click);
    EXPECT_FALSE(record[0].loop);
    // The play call for this effect gave neither loop nor volume, so the entry shows the defaults:
    // no loop, full volume.
    EXPECT_EQ(record[0].volume, 1.0f);
    EXPECT_TRUE(record[1].loop);
    EXPECT_EQ(record[1].volume, 0.5f);
    EXPECT_EQ(record[2].kind, Kind::StopEffect);
    // stopEffect is given only an id; the file in its entry is looked up from the effect still
    // playing under that id.
    EXPECT_EQ(record[2].file, "mainland/hum.ogg");
    EXPECT_EQ(record[2].id, hum);
    EXPECT_EQ(record[3].kind, Kind::PlayMusic);
    EXPECT_EQ(record[3].file, "mainland/theme.mp3");
    EXPECT_TRUE(record[3].loop);
    EXPECT_EQ(record[4].kind, Kind::PauseAll);
    EXPECT_EQ(record[5].kind, Kind::ResumeAll);
    EXPECT_EQ(record[6].kind, Kind::StopMusic);
    EXPECT_EQ(record[7].kind, Kind::StopAll);

    audio().clearRecord();
    EXPECT_TRUE(audio().record().empty());
}

// A one-shot counts as finished as soon as playEffect returns, while a loop runs until it is
// stopped. Pausing everything does not end a loop, so it still counts as playing.
TEST_F(AudioTest, LoopsPlayUntilStoppedOneShotsEndAtOnce) {
    const int once = audio().playEffect("a.ogg");
    const int loop = audio().playEffect("b.ogg", true);
    const int other = audio().playEffect("c.ogg", true);
    EXPECT_FALSE(audio().isEffectPlaying(once));
    EXPECT_TRUE(audio().isEffectPlaying(loop));
    audio().pauseAll();
    EXPECT_TRUE(audio().paused());
    EXPECT_TRUE(audio().isEffectPlaying(loop));
    audio().resumeAll();
    EXPECT_FALSE(audio().paused());
    audio().stopEffect(loop);
    EXPECT_FALSE(audio().isEffectPlaying(loop));
    // Stopping one loop by its id must leave the other loop running.
    EXPECT_TRUE(audio().isEffectPlaying(other));
    audio().stopEffect(once);
    EXPECT_EQ(audio().record().back().file, "");
}

TEST_F(AudioTest, APausedLoopHoldsItsPlaceUntilResumedOrStopped) {
    const int run = audio().playEffect("sound/run.ogg", true);
    const int once = audio().playEffect("a.ogg");
    audio().pauseEffect(run);
    audio().pauseEffect(once);
    EXPECT_TRUE(audio().isEffectPaused(run));
    EXPECT_TRUE(audio().isEffectPlaying(run));
    EXPECT_FALSE(audio().isEffectPaused(once));
    audio().resumeEffect(run);
    EXPECT_FALSE(audio().isEffectPaused(run));
    audio().pauseEffect(run);
    audio().stopEffect(run);
    EXPECT_FALSE(audio().isEffectPaused(run));
    EXPECT_FALSE(audio().isEffectPlaying(run));

    const std::vector<AudioRecord>& record = audio().record();
    // Two plays, two pauses, a resume, a pause and a stop make seven. The queries in between add
    // no entry, and pausing the finished one-shot still does.
    ASSERT_EQ(record.size(), 7u);
    EXPECT_EQ(record[2].kind, Kind::PauseEffect);
    EXPECT_EQ(record[2].file, "sound/run.ogg");
    EXPECT_EQ(record[2].id, run);
    EXPECT_EQ(record[3].file, "");
    EXPECT_EQ(record[4].kind, Kind::ResumeEffect);
    EXPECT_EQ(record[4].file, "sound/run.ogg");
}

// Music follows the same rule as loops: a pause leaves it playing, and only a stop ends it. The
// second half shows that stopAll ends music and effects together.
TEST_F(AudioTest, MusicPlaysThroughPauseUntilStopped) {
    EXPECT_FALSE(audio().isMusicPlaying());
    audio().playMusic("theme.mp3", true);
    audio().pauseAll();
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().resumeAll();
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());

    audio().playMusic("theme.mp3", true);
    const int loop = audio().playEffect("b.ogg", true);
    audio().stopAll();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().isEffectPlaying(loop));
}

TEST_F(AudioTest, ResetSilencesAndRestartsIds) {
    const int first = audio().playEffect("a.ogg", true);
    audio().playMusic("theme.mp3", false);
    audio().pauseAll();
    audio().reset();
    EXPECT_TRUE(audio().record().empty());
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().isEffectPlaying(first));
    EXPECT_FALSE(audio().paused());
    // The id counter restarts too, so the first effect after a reset gets the id that the first
    // effect had before it.
    EXPECT_EQ(audio().playEffect("a.ogg"), first);
}

}  // namespace
