/*
 * Carries what cards share whatever their kind: taking in a record, showing frames of the layout's
 * timeline and passing a touch to the table. setCardData and setFace write the record first and
 * then refresh, so the picture follows the data. The layout is optional: until loadCardLayout
 * succeeds, root, timeline and button are null, and the methods here that use them do nothing.
 */
#include "play/NodeCard.h"

#include <array>
#include <utility>

#include "app/NameTable.h"
#include "engine/LayoutLoader.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "play/CardKinds.h"
#include "play/LayerGameTable.h"
#include "play/ShowType.h"

namespace {
constexpr int kSlotContent = 507;
constexpr int kSlotFace = 4183;
constexpr int kSlotButton = 95;

// Indexed by the CardAnimation value, so the order must follow the enum: BackToStock is 3 and
// plays frames 74 to 93.
constexpr std::array<std::pair<int, int>, 6> kAnimationFrames = {
    {{0, 20}, {30, 50}, {51, 70}, {74, 93}, {145, 170}, {200, 230}}};
}  // namespace

bool isAdjacentRank(int a, int b) {
    // An unset rank (-1) must not join 0 and 11 through the modulo.
    if (a < 0 || b < 0 || a > 12 || b > 12)
        return false;
    // Adding 13 keeps the value from being negative: ace 0 minus king 12 gives 1, king minus ace
    // gives 25 % 13 = 12, and equal ranks give 0, which is no match.
    const int gap = (a - b + 13) % 13;
    return gap == 1 || gap == 12;
}

NodeCard::~NodeCard() = default;

bool NodeCard::init() {
    if (!Node::init())
        return false;
    sandglass_ = snowflake_ = topTwo_ = timer_ = leaves_ = twoFaces_ = robot_ = Overlay{};
    facesFlipped = false;
    restsInPile = true;
    opensNextDesk = false;
    robotStart = 0;
    return true;
}

void NodeCard::setCardData(const CardData& record) {
    card_ = record;
    coveredByAtStart_ = record.coveredBy;
    // A face outside the deck would make a suit of 4 or below 0; it is drawn anew before use.
    for (int& face : card_.faces)
        if (face < 0 || face > 51)
            face = engine::Random::next() % 52;
    // The first of two faces replaces the record's own rank and suit; a single face leaves them as
    // they were.
    if (card_.faces.size() >= 2)
        takeFace(card_.faces[0]);
    // A virtual call: a kind's own refreshDisplay runs here, so fields it draws from must be set
    // before this method is called.
    refreshDisplay();
}

void NodeCard::setFace(int rank, int suit) {
    card_.number = rank;
    if (card_.rankShift == 0)
        card_.type = suit;
    refreshDisplay();
}

void NodeCard::takeFace(int face) {
    card_.number = faceRank(face);
    card_.type = faceSuit(face);
}

void NodeCard::show(int showType) {
    const auto frame = showTypeFrame(showType);
    if (frame && timeline_)
        timeline_->gotoFrameAndPause(*frame);
}

void NodeCard::playAnimation(int animation) {
    if (animation < 0 || animation >= static_cast<int>(kAnimationFrames.size()) || !timeline_)
        return;
    const auto [from, to] = kAnimationFrames[animation];
    timeline_->gotoFrameAndPlay(from, to, false);
}

bool NodeCard::isPlainCard() const {
    const CardData& c = card_;
    return isSuit(c.type) && c.number != CardKind::AnyRank && c.sandglassCount == 0 && c.bombCount == 0 &&
           c.wheat == 0 && c.flowerCount == 0 && c.medusaCount == 0 && c.stoneCount == 0 &&
           c.rankShift == 0 && c.coinBonus == 0 && c.topTwo == 0 && c.wildWave == 0 && c.leafCount == 0 &&
           c.snowflakeCount == 0 && c.tumbler == 0 && c.cloudCount == 0 && c.woodpecker == 0;
}

void NodeCard::setTouchable(bool touchable) {
    if (button_)
        button_->setEnabled(touchable);
}

LayerGameTable* NodeCard::tableLayer() const {
    if (auto* table = dynamic_cast<LayerGameTable*>(getParent()))
        return table;
    return LayerGameTable::getInstance();
}

void NodeCard::loadCardLayout(const std::string& file) {
    auto& loader = engine::LayoutLoader::instance();
    root_ = loader.createNode(file);
    if (!root_)
        return;
    addChild(root_.get(), 0);
    timeline_ = loader.createTimeline(file);
    // The timeline advances only as a running action of the root; the pause holds frame 0 until a
    // range is played.
    root_->runAction(timeline_.get());
    timeline_->gotoFrameAndPause(0);
    button_ = engine::findChild<engine::ui::Widget>(root_.get(), nameFromTable(kSlotButton));
    if (button_) {
        button_->setTouchEnabled(true);
        button_->addTouchEventListener(
            [this](engine::Ref*, engine::ui::TouchEventType type) { onTouch(static_cast<int>(type)); });
    }
}

// Null without a layout; makeOverlay then returns an empty overlay, and the counters go on without
// a picture.
engine::Node* NodeCard::faceContainer() const {
    if (!root_)
        return nullptr;
    return engine::findChild<engine::Node>(root_.get(),
                                           nameFromTable(kSlotContent) + "/" + nameFromTable(kSlotFace));
}

void NodeCard::onTouch(int touchType) {
    // Acts on the press, not the release, and a card with covering ids left ignores it.
    if (touchType != static_cast<int>(engine::ui::TouchEventType::Began) || !isUncovered())
        return;
    if (LayerGameTable* table = tableLayer())
        table->onCardTapped(this);
}

void NodeCard::setSuitSprite(engine::Sprite* sprite, int suit) {
    if (sprite)
        sprite->setSpriteFrame("many_to_many/type_" + std::to_string(suit + 1) + ".png");
}

void NodeCard::setRankSprite(engine::Sprite* sprite, int suit, int rank) {
    if (!sprite)
        return;
    // Picture names count from 1 and suits 0 and 1 are red: rank 12 of suit 2 is black_13.png.
    const char* colour = suit <= 1 ? "many_to_many/red_" : "many_to_many/black_";
    sprite->setSpriteFrame(colour + std::to_string(rank + 1) + ".png");
}
