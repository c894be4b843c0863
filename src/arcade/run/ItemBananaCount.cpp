/*
 * Keeps a saved banana total and shows it in a counter that follows each change. addBananas stores
 * the new total and then posts a notification; a bound counter observes it and reads the total
 * again, so callers need not touch the label. The flying bananas are separate from the total and
 * never change it.
 */
#include "arcade/run/ItemBananaCount.h"

#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/NameTable.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "play/RewardIcons.h"
#include "play/Saturating.h"

namespace {
constexpr int kCounterLayoutSlot = 5697;
constexpr int kButtonSlot = 678;
constexpr int kBananaSlot = 5699;
constexpr int kBananaLoopEnd = 11;
constexpr engine::Vec2 kLanding{-50, 0};
constexpr float kFlightSeconds = 1.5f;

void flyBanana(engine::Node* counterNode, engine::Vec2 start, int k) {
    const std::string file = nameFromTable(kBananaSlot);
    engine::Node* banana = engine::LayoutLoader::instance().createNode(file);
    if (!banana)
        return;
    counterNode->addChild(banana);
    playLayoutTimeline(banana, file, 0, kBananaLoopEnd, true);
    banana->setPosition(start);
    banana->setRotation(static_cast<float>(engine::Random::next() % 360));
    // Hidden until its own delay has passed; otherwise the waiting bananas would lie in a heap at
    // the start point.
    banana->setVisible(false);
    // The launches are spread out by 0.04 s per banana plus a random 0, 0.02 or 0.04 s, so the
    // last one, k = 11, leaves after 0.44 to 0.48 s.
    const float delay =
        0.04f * static_cast<float>(k) + 0.02f * static_cast<float>(engine::Random::next() % 3);
    const engine::BezierConfig path{RewardIcons::arcControlPointUp(start, kLanding),
                                    RewardIcons::arcControlPointUp(start, kLanding), kLanding};
    banana->runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::Show::create(),
                                                engine::BezierTo::create(kFlightSeconds, path),
                                                engine::CallFunc::create([k] {
                                                    // One banana plays the landing sound for the whole
                                                    // flight, so it is heard once and not twelve times.
                                                    if (k == 0)
                                                        playEffect("everyonebl_und_interpreter");
                                                }),
                                                engine::RemoveSelf::create()}));
}
}  // namespace

int ItemBananaCount::count() {
    return std::max(0, getIntSetting(kKey, 0));
}

void ItemBananaCount::addBananas(int n) {
    // The floor applies after the signed add: taking 5 from a count of 3 stores 0, and the
    // shortfall is not reported to the caller.
    setIntSetting(kKey, std::max(0, saturatingAdd(count(), n)));
    // Posted after the store, since observers read the total back through count().
    engine::NotificationCenter::instance().postNotification(kChanged);
}

void ItemBananaCount::addAnimation(engine::Node* counterNode, engine::Vec2 fromWorldPoint) {
    if (!counterNode)
        return;
    playEffect("everyonebl_pe_inheritance");
    // The bananas become children of the counter node, so the world point is converted into that
    // node's space, in which the landing point is also given.
    const engine::Vec2 start = counterNode->convertToNodeSpace(fromWorldPoint);
    for (int k = 0; k < kFlyingBananas; ++k)
        flyBanana(counterNode, start, k);
}

void ItemBananaCount::bind(engine::Node* counterNode, engine::Node* owner) {
    if (!attach(counterNode, owner, kCounterLayoutSlot))
        return;
    label_ = child<engine::ui::Text>(nameFromTable(kButtonSlot) + "/Text");
    // The first value is set directly, because the notification comes only with the next change.
    refreshDisplay();
    observe(kChanged, [this] { refreshDisplay(); });
}

void ItemBananaCount::refreshDisplay() {
    setLabelText(label_, std::to_string(count()));
}
