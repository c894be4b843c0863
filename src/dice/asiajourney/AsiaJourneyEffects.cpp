// The effects the main layer and the building screen share; each only shows a decision already saved.
#include <algorithm>
#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/UiUtilities.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "engine/Actions.h"
#include "engine/LayoutLoader.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "play/CoinCounter.h"

namespace {
constexpr int kCoinWinSlot = 1867;

// The world position of the node's anchor point; a null node gives the origin.
engine::Vec2 worldOf(const engine::Node* node) {
    return node ? node->convertToWorldSpaceAR({}) : engine::Vec2{};
}
}  // namespace

// Button, die and callback share one length: the button shrinks and grows in 0.3 s + 0.3 s, the
// die jumps for 0.6 s, and landed runs after 0.6 s. Change one and the others must follow, or the
// result shows before the die is down.
void playAsiaDiceRoll(engine::Node* host, engine::Node* button, engine::Node* die, engine::Node* diceCount,
                      engine::Timeline* timeline, int from, int to, std::function<void()> landed) {
    // The bursts become siblings of the count, so its position can be used for them unconverted.
    if (diceCount && diceCount->getParent())
        for (const char* burst :
             {"frustrated/everyonebl_hon_composite.plist", "frustrated/everyonebl_ban_architecture.plist"})
            addParticle(diceCount->getParent(), burst, diceCount->getPosition(), {0.5f, 0.5f}, 1);
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, false);
    if (button)
        button->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::ScaleTo::create(0.3f, 0.3f), engine::FadeTo::create(0.3f, 20)}),
             engine::Spawn::create({engine::ScaleTo::create(0.3f, 1), engine::FadeTo::create(0.3f, 255)})}));
    // A jump by {0, 0} comes down where it began, so repeated rolls do not shift the die.
    if (die)
        die->runAction(engine::Spawn::create({engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.5f),
                                                                        engine::ScaleTo::create(0.3f, 1)}),
                                              engine::JumpBy::create(0.6f, {0, 0}, 150, 1)}));
    // The host carries the end, so that closing it ends the show.
    callAfterDelay(host, std::move(landed), 0.6f);
}

void flyAsiaDicePoints(engine::Node* host, engine::Node* die, engine::Node* progress, int points,
                       float height, std::function<void(bool last)> landed) {
    if (!host || !die || !progress || points < 1) {
        // With nothing to fly, the end is reported at once, so a caller that waits for the last
        // point still goes on.
        if (landed)
            landed(true);
        return;
    }
    loadAsiaJourneySheet();
    // Starts are at most 0.2 s apart and squeezed for larger rolls: 3 points give 0.4, capped to
    // 0.2, while 8 points give 0.15, so the last one leaves after 1.05 s.
    const float gap = std::min(1.2f / static_cast<float>(points), 0.2f);
    // The points are children of the host, so both ends of the flight are converted to its space.
    const engine::Vec2 from = host->convertToNodeSpace(worldOf(die));
    const engine::Vec2 to = host->convertToNodeSpace(worldOf(progress));
    // The landing callbacks capture this reference, which keeps the progress node alive until the
    // flights are over.
    engine::RefPtr<engine::Node> target(progress);
    for (int i = 0; i < points; ++i) {
        engine::Sprite* point = engine::Sprite::createWithSpriteFrameName(kAsiaJourneyPointFrame);
        if (!point)
            continue;
        // Hidden until its own delay has passed; otherwise all the waiting points would lie on the
        // die.
        point->setVisible(false);
        point->setPosition(from);
        point->setScale(0.3f);
        host->addChild(point, 50);
        const bool last = i == points - 1;
        point->runAction(engine::Sequence::create(
            {engine::DelayTime::create(gap * static_cast<float>(i)),
             engine::CallFunc::create([] { playEffect("everyonebl_gua_takeaway"); }), engine::Show::create(),
             engine::Spawn::create({engine::JumpTo::create(0.76666665f, to, height, 1),
                                    engine::Sequence::create({engine::ScaleTo::create(0.38333333f, 0.5f),
                                                              engine::ScaleTo::create(0.38333333f, 0.2f)})}),
             engine::CallFunc::create([target, landed, last] {
                 playEffect("everyonebl_rec_action");
                 // The next point can land during the last bump. Stopping it and resetting the
                 // scale keeps the bumps from adding up.
                 target->stopAllActions();
                 target->setScale(1);
                 target->runAction(engine::Sequence::create(
                     {engine::ScaleTo::create(0.05f, 1.05f), engine::ScaleTo::create(0.05f, 1)}));
                 if (landed)
                     landed(last);
             }),
             engine::RemoveSelf::create()}));
    }
}

void showAsiaCoinWin(engine::Node* host, engine::Node* node, int coins) {
    engine::Node* parent = node ? node->getParent() : nullptr;
    const std::string file = nameFromTable(kCoinWinSlot);
    engine::Node* label = host && parent ? engine::LayoutLoader::instance().createNode(file) : nullptr;
    if (!label)
        return;
    playEffect("everyonebl_par_another");
    label->setPosition(node->getPosition());
    label->setScale(1.3f);
    parent->addChild(label);
    playLayoutTimeline(label, file, 0, 75, false);
    setLabelText(engine::findChild<engine::ui::Text>(label, "Text"), LocalText::formatThousands(coins));
    // The reference keeps the label valid for the callback even if its parent drops it first.
    engine::RefPtr<engine::Node> held(label);
    callAfterDelay(
        host,
        [host, held, coins] {
            // The label's world position must be read before it is removed, since it depends on
            // the parent.
            CoinCounter::showPaidCoinsEffect(host, host->convertToNodeSpace(worldOf(held.get())),
                                             host->convertToNodeSpace(CoinCounter::endPos()), coins);
            held->removeFromParent();
        },
        1.25f);
}

void flashAsiaNode(engine::Node* flash) {
    if (!flash)
        return;
    // An earlier flash may still be running, or have left the node at scale 2 and opacity 0, so
    // the start state is set anew.
    flash->stopAllActions();
    flash->setScale(0.5f);
    flash->setOpacity(255);
    flash->setVisible(true);
    flash->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.5f, 2), engine::FadeOut::create(0.5f)}),
         engine::Hide::create()}));
}
