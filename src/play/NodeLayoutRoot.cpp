/*
 * Plays a short burst from a layout and clears it away without help from the caller. loadLayout
 * builds the node, hangs it on the parent, reads the tuning text from the holder and passes both
 * to burst, which gives each child of the holder its own random flight. Two timers run side by
 * side: every piece removes itself when its flight ends, and the node removes itself slightly
 * later.
 */
#include "play/NodeLayoutRoot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/NameTable.h"
#include "app/Utilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Timeline.h"

namespace {
constexpr int kHolderSlot = 507;
// Has to exceed the longest random delay of a piece, 5 * 0.05 = 0.25 s, or the node would go while
// pieces still fly.
constexpr float kRemoveExtra = 0.3f;

int drawBelow(int modulo) {
    return engine::Random::next() % modulo;
}

int wholeDistance(engine::Vec2 p) {
    return static_cast<int>(p.length());
}
}  // namespace

NodeLayoutRoot::Settings NodeLayoutRoot::readSettings(const std::string& text) {
    Settings settings;
    // The shortest possible pair, such as "k*v", has three characters.
    if (text.size() < 3)
        return settings;
    const std::vector<std::string> pieces = splitString(text, "*", false);
    // Keys and values alternate, and a last key without a value is dropped. "start*40*time*30"
    // sets start to 40 and time to 30 and leaves end at 0 and distance at 50; unknown keys are
    // skipped, and a value that is no number reads as 0.
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
        const int value = static_cast<int>(std::strtol(pieces[i + 1].c_str(), nullptr, 10));
        const std::string& key = pieces[i];
        if (key == "start")
            settings.start = value;
        else if (key == "end")
            settings.end = value;
        else if (key == "time")
            settings.time = value;
        else if (key == "distance")
            settings.distance = value;
    }
    return settings;
}

NodeLayoutRoot* NodeLayoutRoot::loadLayout(const std::string& layoutFile, engine::Node* parent) {
    // Without a parent the layout is not even loaded, as nothing could hold the burst.
    engine::Node* layout = parent ? engine::LayoutLoader::instance().createNode(layoutFile) : nullptr;
    if (!layout)
        return nullptr;
    NodeLayoutRoot* node = create();
    node->addChild(layout);
    parent->addChild(node);
    engine::Node* holder = engine::findChild<engine::Node>(layout, nameFromTable(kHolderSlot));
    const std::string* property = holder ? holder->getComponentProperty("ComExtensionData") : nullptr;
    const Settings settings = readSettings(property ? *property : std::string());
    if (holder)
        node->burst(holder, settings);
    const float seconds = static_cast<float>(settings.time) / engine::Timeline::kFramesPerSecond;
    // Runs even when the layout has no holder, so a node with nothing to burst is cleared away
    // too.
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds + kRemoveExtra), engine::RemoveSelf::create()}));
    return node;
}

void NodeLayoutRoot::burst(engine::Node* holder, const Settings& settings) {
    const float seconds = static_cast<float>(settings.time) / engine::Timeline::kFramesPerSecond;
    int farthest = 0;
    for (engine::Node* piece : holder->getChildren())
        farthest = std::max(farthest, wholeDistance(piece->getPosition()));
    // The pieces leave the holder as they finish: walk a copy.
    const std::vector<engine::Node*> pieces = holder->getChildren();
    for (engine::Node* piece : pieces) {
        const engine::Vec2 at = piece->getPosition();
        const int d = wholeDistance(at);
        const float angle = std::atan2(at.y, at.x);
        // The integer division throws inner pieces relatively farther. With farthest 100 and
        // distance 50, a piece at 30 gets 3 * 0.8 * 50 + 30 = 150 and one at 100 gets 140. A piece
        // less than one unit out has d = 0, which skips the division and gives a reach of 0.
        const int reach = static_cast<int>(static_cast<float>(d == 0 ? 0 : farthest / d) * 0.8f *
                                               static_cast<float>(settings.distance) +
                                           static_cast<float>(d));
        // Each axis is cut to between 0.5 and 0.9 of the reach separately, so pieces stray from a
        // straight ray.
        const float fx = static_cast<float>(drawBelow(5)) * 0.1f + 0.5f;
        const float fy = static_cast<float>(drawBelow(5)) * 0.1f + 0.5f;
        const engine::Vec2 end(std::cos(angle) * fx * static_cast<float>(reach),
                               std::sin(angle) * fy * static_cast<float>(reach));
        // A start of 30 gives 0.15 plus up to 0.2.
        piece->setScale(static_cast<float>(settings.start) / 200 + static_cast<float>(drawBelow(5)) * 0.05f);
        piece->setRotation(static_cast<float>(drawBelow(360)));
        // At most 128 + 126 = 254, which still fits the unsigned char.
        piece->setOpacity(static_cast<unsigned char>(128 + drawBelow(127)));
        const float duration = seconds + static_cast<float>(drawBelow(6)) * 0.05f;
        const float endScale =
            static_cast<float>(settings.end) / 100 + static_cast<float>(drawBelow(6)) * 0.01f;
        // Steps of 50 degrees from -500 to 450, so pieces turn either way.
        const float turn = static_cast<float>(drawBelow(20) * 50 - 500);
        piece->runAction(engine::Sequence::create(
            {engine::EaseSineIn::create(engine::Spawn::create(
                 {engine::MoveTo::create(duration, end), engine::ScaleTo::create(duration, endScale),
                  engine::RotateBy::create(duration, turn), engine::FadeTo::create(duration, 0)})),
             engine::RemoveSelf::create()}));
    }
}
