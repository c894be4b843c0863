/*
 * Holds the tutorial steps as constant tables and hands out their rows by enum value. The three
 * row functions share rowOf, which uses the value as an index, so the order of a table must match
 * its enum in the header. Small constexpr helpers build the text and event rows, filling in the
 * fields a step leaves out. guideText later turns a row's text source into the string to show.
 */
#include "flow/GuideSteps.h"

#include <array>

#include "app/LocalText.h"

namespace {
// GuideText stores just the pointer to a table name, so a name must live as long as the rows do;
// string literals do.
constexpr const char* kMazeTable = "table_level_panda_maze.csv";
constexpr const char* kFlowerTable = "table_level_flower_sale.csv";
constexpr const char* kRouletteTable = "table_level_super_roulette.csv";
constexpr const char* kJourneyTable = "table_level_asia_journey.csv";
constexpr const char* kMergeTable = "table_level_merge.csv";
constexpr const char* kExpressTable = "table_level_treasure_express.csv";

// A null table marks the text as a string id; the row number 0 is then not read.
constexpr GuideText str(int id) {
    return {id, nullptr, 0};
}
// The table decides where the text comes from, so the id is only filled with -1. Rows count from
// 0: the first maze step uses cell(kMazeTable, 0).
constexpr GuideText cell(const char* table, int row) {
    return {-1, table, row};
}

// Rows stand in the order of LevelGuide, so a new one goes to the same place in both and raises
// kLevelGuideCount; with too few rows the array would end in zeroed ones without an error. The
// once flags run from 0 to 7 and must stay below kOnceFlagCount. Level 81 has two rows with flags
// of their own, 4 and 5, so showing one does not use up the other. The last row has level 0 and
// goes by its key: it takes medusa_guide at 1, where the first key guide takes it at 0.
constexpr std::array<LevelGuideRow, kLevelGuideCount> kLevelGuides = {{
    // level, key, key value, once flag, text, bubble y, lines, blinking, tag, show type
    {1, nullptr, 0, -1, 49, 529, 2, true, 0, ShowType::FaceUp},
    {2, nullptr, 0, 0, 50, 360, 2, false, 0, ShowType::FaceDown},
    {23, nullptr, 0, 1, 56, 550, 2, false, 0, ShowType::FaceUp},
    {41, nullptr, 0, 2, 57, 550, 3, false, 0, ShowType::FaceUp},
    {61, nullptr, 0, 3, 58, 200, 2, false, 0, ShowType::FaceUp},
    {81, nullptr, 0, 4, 59, 550, 2, true, 2, ShowType::FaceUp},
    {81, nullptr, 0, 5, 60, 550, 2, true, 0, ShowType::FaceUp},
    {601, nullptr, 0, 6, 55, 520, 2, false, 0, ShowType::FaceUp},
    {0, "medusa_guide", 1, 7, 63, 550, 2, true, 0, ShowType::FaceUp},
}};

// As a tap scale, 100 each way spreads the tap area over the screen, while kPlain leaves it at its
// own size.
constexpr engine::Vec2 kScreen{100, 100};
constexpr engine::Vec2 kPlain{1, 1};

using N = GuideNeed;
using A = GuideAdjust;

// clang-format off
constexpr std::array<KeyGuideRow, kKeyGuideCount> kKeyGuides = {{
    // key, from, need, text, {bubble y, lines, finger rotation and offset}, tag, tap scale, adjust
    {"medusa_guide", 0, N::None, str(62), {500, 2, 0, {0, 80}}, 8, {1.15f, 1.15f}, A::MedusaFinger},
    {"miss_guide", 0, N::None, str(51), {360, 2, 0, {0, 100}}, 1, kPlain, A::WideFinger},
    {"streak_guide", 0, N::None, str(52), {360, 2, 180, {0, -70}}, 2, kScreen, A::WideFinger},
    {"level_quest", 0, N::None, str(61), {360, 3, 0, {0, 70}}, 4, kPlain, A::None},
    {"merge_guide", 0, N::MergeSeason, str(396), {360, 2, 0, {0, 90}}, 5, {2, 2}, A::None},
    {"merge_guide", 2, N::None, str(397), {360, 2, -51, {-90, 0}}, 6, {3, 3}, A::None},
    {"merge_order_guide", 0, N::None, str(398), {480, 1, 0, {0, 100}}, 8, kPlain, A::None},
    {"merge_order_guide", 1, N::None, str(399), {550, 2, 90, {135, 0}}, 10, kScreen, A::None},
    {"merge_storage_guide", 0, N::None, str(400), {150, 2, 0, {0, 100}}, 11, kScreen, A::MergeStorage},
    {"merge_build_guide", 0, N::None, str(402), {360, 1, 90, {150, 0}}, 7, {2, 2}, A::None},
    {"merge_build_guide", 1, N::None, str(403), {360, 2, 0, {0, 170}}, 8, kPlain, A::None},
    {"merge_build_guide", 2, N::None, str(404), {480, 2, 0, {}}, 9, kScreen, A::None},
    {"merge_buy_item_guide", 0, N::None, str(405), {520, 3, 0, {}}, 9, kScreen, A::BuyItemBubble},
    {nullptr, 0, N::None, cell(kMergeTable, 49), {360, 2, 0, {0, 1200}}, 8, kScreen, A::None},
    {nullptr, 0, N::MergeStoreStep0, cell(kMergeTable, 51), {200, 2, 0, {0, 1200}}, 8, kScreen, A::None},
    {nullptr, 0, N::MergeStoreStep1, cell(kMergeTable, 52), {200, 2, 0, {0, 1200}}, 8, kScreen, A::None},
    {"monthly_guide", 0, N::None, str(94), {360, 2, 0, {0, 90}}, 8, kPlain, A::None},
    {"monthly_guide", 1, N::None, str(95), {360, 2, -90, {-400, 0}}, 6, kScreen, A::None},
    {"te_guide", 0, N::TreasureExpress, cell(kExpressTable, 1), {360, 2, 90, {90, 0}}, 8, kPlain, A::None},
    {"te_guide", 1, N::TreasureExpress, cell(kExpressTable, 2), {360, 2, 180, {0, -90}}, 8, kPlain, A::None},
    {"te_guide", 2, N::TreasureExpress, cell(kExpressTable, 4), {360, 2, 0, {0, 90}}, 6, kScreen, A::None},
}};
// clang-format on

// One event row, its placement in the order the steps are written down: lines, bubble y, finger
// rotation and offset.
constexpr EventGuideRow step(EActivitiesType event, int n, GuideText text, int lines, int bubbleY,
                             float rotation, engine::Vec2 offset, EventGuideAfter after = {}) {
    // Lines come before the bubble's y in the arguments but after it in GuidePlacement, so the two
    // are swapped here. Step 1 of the panda maze passes 2, 380, 180 and gets the placement {380,
    // 2, 180, {0, -100}}. Without `after`, a row keeps the defaults: scale 1, mask on, tag 8, and
    // the bubble's x from the layout.
    return {event, n, false, text, {bubbleY, lines, rotation, offset}, after};
}
constexpr EventGuideRow iconStep(EActivitiesType event, GuideText text, int lines, int bubbleY) {
    // Icon guides share step 0, a finger turned by 90 and an offset of 110 to the right. Step 0
    // alone does not make an icon guide: the roulette's row is built by step() and keeps iconGuide
    // false.
    EventGuideRow row = step(event, 0, text, lines, bubbleY, 90, {110, 0});
    row.iconGuide = true;
    return row;
}
// The mask flag stands before the tag, so a step that needs only another tag still has to pass
// false, as in scaled(3.5f, 2.5f, false, 12). The -1 leaves the bubble's x to the layout.
constexpr EventGuideAfter scaled(float x, float y, bool maskOff = false, int tag = 8) {
    return {{x, y}, maskOff, tag, -1, false};
}
// Works on its own copy, so it can wrap scaled(): withBubbleX(scaled(20, 20, true, 15), 575) keeps
// scale 20, the mask off and tag 15, and moves the bubble to x 575.
constexpr EventGuideAfter withBubbleX(EventGuideAfter after, float x) {
    after.bubbleX = x;
    return after;
}
// The mask and the tap area let every touch through; the tap area covers the screen.
constexpr EventGuideAfter kPassTouches{kScreen, false, 8, -1, true};

using E = EActivitiesType;
// A row is found by its place, which must match EventGuide, and not by its step number.
// SuperRouletteGuide is value 41 because the eight events before it take 10, 4, 5, 6, 3, 3, 5 and
// 5 rows. The journey has three rows with step 0, at 42, 48 and 49, so event and step together do
// not name one row. Inserting a row in the middle shifts the later ones, so the enum needs its new
// value at the same spot and kEventGuideCount has to grow.
constexpr std::array<EventGuideRow, kEventGuideCount> kEventGuides = {{
    iconStep(E::PandaMaze, cell(kMazeTable, 0), 3, 360),
    step(E::PandaMaze, 1, cell(kMazeTable, 1), 2, 380, 180, {0, -100}, scaled(6, 6)),
    step(E::PandaMaze, 2, cell(kMazeTable, 2), 1, 380, 0, {0, 110}),
    step(E::PandaMaze, 3, cell(kMazeTable, 3), 1, 560, 0, {0, 180}, scaled(20, 20, true)),
    step(E::PandaMaze, 4, cell(kMazeTable, 4), 3, 300, 180, {250, 320}, scaled(20, 20, true)),
    step(E::PandaMaze, 5, cell(kMazeTable, 5), 2, 250, -90, {610, 310},
         withBubbleX(scaled(20, 20, true, 15), 575)),
    step(E::PandaMaze, 6, cell(kMazeTable, 10), 2, 460, 0, {0, 115}),
    step(E::PandaMaze, 7, cell(kMazeTable, 11), 2, 380, 180, {0, -100}, withBubbleX(scaled(6, 6), 675)),
    step(E::PandaMaze, 8, cell(kMazeTable, 12), 2, 150, 0, {35, 155},
         withBubbleX(scaled(1, 1, false, 16), 675)),
    step(E::PandaMaze, 9, cell(kMazeTable, 12), 2, 340, 180, {0, -180}, scaled(3, 3, true)),

    iconStep(E::PandaHome, str(654), 2, 480),
    step(E::PandaHome, 1, str(655), 1, 505, 0, {0, 160}),
    step(E::PandaHome, 2, str(656), 1, 505, -90, {-190, 200}, scaled(3.5f, 2.5f, false, 12)),
    step(E::PandaHome, 3, str(657), 2, 580, 90, {170, 230}, scaled(3.2f, 3.2f)),

    iconStep(E::PandaBingo, cell(kMazeTable, 109), 2, 360),
    step(E::PandaBingo, 1, cell(kMazeTable, 110), 1, 100, 90, {230, 0}, scaled(100, 100, true, 22)),
    step(E::PandaBingo, 2, cell(kMazeTable, 111), 1, 460, 0, {0, 110}),
    step(E::PandaBingo, 3, cell(kMazeTable, 112), 2, 100, 90, {280, 20}, scaled(100, 100, true, 23)),
    step(E::PandaBingo, 4, cell(kMazeTable, 113), 1, 460, 0, {0, 110}),

    iconStep(E::DecorateHome, cell(kMazeTable, 80), 3, 360),
    step(E::DecorateHome, 1, cell(kMazeTable, 81), 1, 150, -90, {-220, 0}, scaled(1, 1, true, 18)),
    step(E::DecorateHome, 2, cell(kMazeTable, 82), 2, 150, -90, {-220, 0}, scaled(3.4f, 2.2f, true, 19)),
    step(E::DecorateHome, 3, cell(kMazeTable, 83), 2, 600, 90, {140, 250}, scaled(30, 30, false, 20)),
    step(E::DecorateHome, 4, cell(kMazeTable, 84), 2, 360, -90, {-160, 0}, scaled(3, 3, false, 9)),
    step(E::DecorateHome, 5, cell(kMazeTable, 85), 3, 120, 90, {220, 90}, scaled(3, 3, true, 21)),

    iconStep(E::JollySanta, cell(kMazeTable, 50), 2, 360),
    step(E::JollySanta, 1, cell(kMazeTable, 51), 2, 360, 90, {210, 0}),
    step(E::JollySanta, 2, cell(kMazeTable, 52), 3, 130, 90, {180, 0}, scaled(1, 1, true, 17)),

    iconStep(E::JigsawBoard, cell(kFlowerTable, 7), 2, 480),
    step(E::JigsawBoard, 1, cell(kFlowerTable, 8), 2, 480, 0, {0, 110}),
    step(E::JigsawBoard, 2, cell(kFlowerTable, 12), 1, 480, 0, {0, 110}),

    iconStep(E::SnowmanRider, str(618), 2, 480),
    step(E::SnowmanRider, 1, str(619), 1, 400, 0, {0, 110}),
    step(E::SnowmanRider, 2, str(620), 1, 120, 180, {-120, 110}, kPassTouches),
    step(E::SnowmanRider, 3, str(621), 1, 120, 0, {-120, -80}, kPassTouches),
    step(E::SnowmanRider, 4, str(622), 3, 120, 0, {-120, 480}, kPassTouches),

    iconStep(E::EggSmash, str(669), 2, 360),
    step(E::EggSmash, 1, str(670), 2, 160, 90, {190, 0}),
    step(E::EggSmash, 2, str(671), 1, 500, 0, {0, 110}, scaled(3.5f, 0.8f)),
    step(E::EggSmash, 3, str(672), 1, 500, 90, {120, 70}, scaled(1.5f, 1.5f, false, 14)),
    step(E::EggSmash, 4, str(673), 1, 180, 90, {340, -75}, scaled(6, 2.5f)),

    step(E::SuperRoulette, 0, cell(kRouletteTable, 5), 1, 500, 0, {0, 120}, scaled(100, 100)),

    // The journey keeps three steps: the board's (its lantern index), the task's and the balloon's.
    step(E::AsiaJourney, 0, cell(kJourneyTable, 54), 2, 360, 0, {0, 1000}, scaled(100, 100, true)),
    step(E::AsiaJourney, 1, cell(kJourneyTable, 55), 2, 260, 180, {0, -110}, scaled(100, 100)),
    step(E::AsiaJourney, 2, cell(kJourneyTable, 56), 2, 360, 0, {0, 110}),
    step(E::AsiaJourney, 3, cell(kJourneyTable, 58), 2, 300, 0, {0, 110}, scaled(2, 2)),
    step(E::AsiaJourney, 4, cell(kJourneyTable, 59), 2, 500, 0, {0, 110}, scaled(100, 100)),
    step(E::AsiaJourney, 5, cell(kJourneyTable, 60), 2, 350, 0, {0, 110}),
    step(E::AsiaJourney, 0, cell(kJourneyTable, 57), 2, 550, 0, {0, 1000}, scaled(100, 100)),
    step(E::AsiaJourney, 0, cell(kJourneyTable, 61), 2, 600, 0, {0, 1000}, scaled(100, 100)),
}};

template <typename Row, size_t Count, typename Enum>
const Row& rowOf(const std::array<Row, Count>& rows, Enum value) {
    // The cast to an unsigned type turns a negative value into a huge one, so the single test
    // below catches both ends.
    const auto index = static_cast<size_t>(value);
    // A value outside the table gets the first row instead of an error: with 9 rows, both 9 and -1
    // give row 0. The reference points into a constant table and stays valid while the program
    // runs.
    return rows[index < Count ? index : 0];
}
}  // namespace

std::string guideText(const GuideText& text) {
    // The table wins when it is set, and the string id is then ignored. The text is looked up at
    // the call and not kept in the row.
    return text.table ? LocalText::getCell(text.table, text.row) : localString(text.stringId);
}

const LevelGuideRow& levelGuideRow(LevelGuide guide) {
    // Level81B is value 6 and gives the second row of level 81, the one with once flag 5.
    return rowOf(kLevelGuides, guide);
}

const KeyGuideRow& keyGuideRow(KeyGuide guide) {
    // MergeGuide3 is value 5 and gives the merge_guide row that waits for 2. The merge welcome and
    // store rows have a null key, so a caller must test the key before it reads a saved value.
    return rowOf(kKeyGuides, guide);
}

const EventGuideRow& eventGuideRow(EventGuide guide) {
    // The row carries the step to compare with the event's own counter; this lookup checks neither
    // the step nor whether the event runs.
    return rowOf(kEventGuides, guide);
}
