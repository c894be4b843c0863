#pragma once

#include <functional>
#include <string>

#include "app/ActivityRegistry.h"
#include "engine/Geometry.h"
#include "play/ShowType.h"

// The tutorial steps of the whole game as rows of data: a few rules (level, saved key, event step)
// read them, and the guide overlay shows them.

// Where a step's bubble text comes from: a string id of the main table, or a row of a feature table.
struct GuideText {
    int stringId = -1;
    const char* table = nullptr;
    int row = 0;
};
std::string guideText(const GuideText& text);

// The bubble's height and line count, and the finger's turn and offset from the anchor.
struct GuidePlacement {
    int bubbleY = 360;
    int lines = 2;
    float fingerRotation = 0;
    engine::Vec2 fingerOffset;
};

// Card guides of the level scene: the current level (or a saved key) and a once-per-run flag.
enum class LevelGuide : int {
    Level1,
    Level2,
    Level23,
    Level41,
    Level61,
    Level81A,
    Level81B,
    Level601,
    MedusaGuide2,
};
inline constexpr int kLevelGuideCount = 9;
// The once-per-run flags of the card guides that must not repeat within a run.
inline constexpr int kOnceFlagCount = 8;

struct LevelGuideRow {
    int level;  // 0: any level, the key decides
    const char* key;
    int keyIs;
    int onceFlag;  // -1: shows at every play
    int textId;
    int bubbleY;
    int lines;
    bool blinking;  // the card target blinks; else it is invisible
    int tag;
    ShowType showType;
};
const LevelGuideRow& levelGuideRow(LevelGuide guide);

// Guides kept by a saved integer: shown while it equals `from`, which the step advances first.
enum class KeyGuide : int {
    MedusaGuide1,
    MissGuide,
    StreakGuide,
    LevelQuestGuide,
    MergeGuide1,
    MergeGuide3,
    MergeOrderGuide1,
    MergeOrderGuide2,
    MergeStorageGuide,
    MergeBuildGuide1,
    MergeBuildGuide2,
    MergeBuildGuide3,
    MergeBuyItemGuide,
    MergeWelcomeGuide,
    MergeStoreGuide1,
    MergeStoreGuide2,
    MonthlyGuide1,
    MonthlyGuide2,
    TreasureExpressGuide1,
    TreasureExpressGuide2,
    TreasureExpressGuide3,
};
inline constexpr int kKeyGuideCount = 21;

// What a key guide needs besides its key.
enum class GuideNeed : int {
    None,
    MergeSeason,      // the merge season has a second or more left
    MergeStoreStep0,  // the merge game's store step (its slot 57) is 0
    MergeStoreStep1,  // ... is 1
    TreasureExpress,  // the treasure express runs
};

// Step-specific touches on the common show.
enum class GuideAdjust : int {
    None,
    WideFinger,     // the finger moves 80 more to the right on wide layouts
    MedusaFinger,   // finger above the first card, scale 0.9; the tap area blinks, shown at scale 1.15
    MergeStorage,   // placement by the merge season's variant
    BuyItemBubble,  // the bubble avoids the node: low when it stands right of x 360
};

struct KeyGuideRow {
    const char* key;  // null: no saved step of its own
    int from;
    GuideNeed need;
    GuideText text;
    GuidePlacement place;
    int tag;
    engine::Vec2 tapScale;
    GuideAdjust adjust;
};
const KeyGuideRow& keyGuideRow(KeyGuide guide);

// Guides of the events, kept by the event's own tutorial step.
enum class EventGuide : int {
    PandaMazeIconGuide,
    PandaMazeGuide1,
    PandaMazeGuide2,
    PandaMazeGuide3,
    PandaMazeGuide4,
    PandaMazeGuide5,
    PandaMazeGuide6,
    PandaMazeGuide7,
    PandaMazeGuide8,
    PandaMazeGuide9,
    PandaHomeIconGuide,
    PandaHomeGuide1,
    PandaHomeGuide2,
    PandaHomeGuide3,
    PandaBingoIconGuide,
    PandaBingoGuide1,
    PandaBingoGuide2,
    PandaBingoGuide3,
    PandaBingoGuide4,
    DecorateHomeIconGuide,
    DecorateHomeGuide1,
    DecorateHomeGuide2,
    DecorateHomeGuide3,
    DecorateHomeGuide4,
    DecorateHomeGuide5,
    JollySantaIconGuide,
    JollySantaGuide1,
    JollySantaGuide2,
    JigsawIconGuide,
    JigsawGuide1,
    JigsawGuide2,
    SnowmanRiderIconGuide,
    SnowmanRiderGuide1,
    SnowmanRiderGuide2,
    SnowmanRiderGuide3,
    SnowmanRiderGuide4,
    EggSmashIconGuide,
    EggSmashGuide1,
    EggSmashGuide2,
    EggSmashGuide3,
    EggSmashGuide4,
    SuperRouletteGuide,
    AsiaJourneyExitGuide,
    AsiaJourneyGuide1,
    AsiaJourneyGuide2,
    AsiaJourneyGuide3,
    AsiaJourneyGuide4,
    AsiaJourneyGuide5,
    AsiaJourneyTaskGuide,
    AsiaJourneyGuide6,
};
inline constexpr int kEventGuideCount = 50;

// What an event step changes after the common show.
struct EventGuideAfter {
    engine::Vec2 tapScale{1, 1};
    bool maskOff = false;
    int tag = 8;
    float bubbleX = -1;  // below 0: where the layout puts it
    // The mask and the tap area take no touch: the event's screen plays on under the guide.
    bool passTouches = false;
};

struct EventGuideRow {
    EActivitiesType event;
    int step;
    bool iconGuide;  // the home-icon guide, shown only while the event runs
    GuideText text;
    GuidePlacement place;
    EventGuideAfter after;
};
const EventGuideRow& eventGuideRow(EventGuide guide);

// An event's tutorial step as the event keeps it.
struct GuideStepCounter {
    std::function<int()> read;
    std::function<void(int)> write;
};
