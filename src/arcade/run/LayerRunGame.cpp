/*
 * Builds the play layer from a layout, turns its named nodes into live objects and physics
 * contacts into deaths, pickups and guides. init creates the track and the monkey, restores or
 * clears the revive record, then binds the groups and registers the contact listener. A contact
 * goes from onContactBegin through SceneContactActor to decideRunContact, whose calls come back to
 * the monkey, the touched object or this layer. Movement is switched through LayerRunLevel's
 * statics, bananas are counted in LayerRunPause::bananaCount, and dead_ closes the run after the
 * first death.
 */
#include "arcade/run/LayerRunGame.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/LayoutGeometry.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "arcade/run/LayerRunBackground.h"
#include "arcade/run/LayerRunLevel.h"
#include "arcade/run/LayerRunPause.h"
#include "arcade/run/NodeMonkey.h"
#include "arcade/run/NodeRunGuide.h"
#include "arcade/run/RunContactRule.h"
#include "arcade/run/RunHazards.h"
#include "arcade/run/RunPickups.h"
#include "arcade/run/RunTerrainObjects.h"
#include "arcade/run/SceneRun.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/LayoutLoader.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Sprite.h"
#include "engine/Timeline.h"

using engine::Node;
using engine::Vec2;

namespace {
// Indexes for nameFromTable: the first and the last give layout files, the others the names of
// nodes to look up.
constexpr int kRunLayoutSlot = 5574;
constexpr int kTrackHolderSlot = 5575;
constexpr int kBackgroundSlot = 1792;
constexpr int kMonkeyHolderSlot = 5577;
constexpr int kTriggerSlot = 5578;
constexpr int kWaterSlot = 5579;
constexpr int kCountdownSlot = 5580;
// The countdown's digits, 3 to 1: its timeline's frame events name the one to show.
constexpr const char* kCountdownDigits[] = {"count_3", "count_2", "count_1"};
constexpr float kWideShift = 80;
constexpr const char* kBananaSound = "everyonebl_mis_schedule";
// Where an attracted banana flies to on the monkey's holder, and its picture.
constexpr Vec2 kMouth{0, 50};
constexpr const char* kFlying = "define/pe/boun_concurrency.png";

// Bananas picked since start-up: only chooses the picture of the next one.
int bananasEver = 0;
// The variable exists for its initializer, which registers the reset; after a reset the banana
// pictures alternate from the first one again.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { bananasEver = 0; });

// Keeps empty parts and returns at least one: "len*3*left*1" gives four parts, "len*" gives "len"
// and an empty one, and an empty text gives one empty part. readNodeConfig pairs the parts by
// position.
std::vector<std::string> splitOnStar(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t star = text.find('*'); star != std::string::npos; star = text.find('*', start)) {
        parts.push_back(text.substr(start, star - start));
        start = star + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

using Binder = std::function<void(Node* child, LayerRunGame* game)>;
// A group's name tests in order, each with the object its matching children become.
using GroupRules = std::vector<std::pair<std::string, Binder>>;

// For types whose bind needs nothing from the node's settings. The object is created when the rule
// runs, once per matching child, not when the table is built.
template <typename T>
Binder plain() {
    return [](Node* child, LayerRunGame* game) {
        if (T* object = T::create())
            object->bind(child, game);
    };
}

template <typename T, typename... Args>
void make(Node* child, LayerRunGame* game, Args... args) {
    if (T* object = T::create())
        object->bind(child, game, args...);
}

int config(const Node* child, const char* key) {
    return LayerRunGame::readNodeConfig(child, key);
}

// Women and snakes read their range and facing from their settings; dinosaurs face left at 300.
template <typename T>
Binder walker(bool dino) {
    return [dino](Node* c, LayerRunGame* g) {
        if (dino)
            make<T>(c, g, 0, true);
        else
            make<T>(c, g, config(c, "len"), config(c, "left") == 1);
    };
}

// Built on the first call and shared by later ones. The outer key must equal a group's name, while
// the inner name only has to occur in the child's name, so the order of the rules decides when two
// would match.
const std::map<std::string, GroupRules>& groupRules() {
    static const std::map<std::string, GroupRules> rules = [] {
        std::map<std::string, GroupRules> table;
        GroupRules& grounds = table["Grounds"];
        for (int i = 0; i <= 6; ++i)
            grounds.emplace_back("NodeGround" + std::to_string(i),
                                 [i](Node* c, LayerRunGame* g) { make<NodeRunFloor>(c, g, i, 0); });
        // The X variants take their numbers from the node: user data "len*8*end*1" binds a floor
        // with 8 and 1, and a missing key passes 0.
        grounds.emplace_back("NodeGroundX", [](Node* c, LayerRunGame* g) {
            make<NodeRunFloor>(c, g, config(c, "len"), config(c, "end"));
        });
        GroupRules& sky = table["SkyGrounds"];
        for (int i = 1; i <= 5; ++i)
            sky.emplace_back("NodeSkyGround" + std::to_string(i),
                             [i](Node* c, LayerRunGame* g) { make<NodeRunPlatform>(c, g, i); });
        sky.emplace_back("NodeSkyGroundX",
                         [](Node* c, LayerRunGame* g) { make<NodeRunPlatform>(c, g, config(c, "len")); });
        table["Slippys"] = {
            {"NodeSlippy0", [](Node* c, LayerRunGame* g) { make<NodeRunSlippy>(c, g, 0); }},
            {"NodeSlippy1", [](Node* c, LayerRunGame* g) { make<NodeRunSlippy>(c, g, 1); }},
        };
        table["Bananas"] = {{NodeBanana::kName, plain<NodeBanana>()}};
        table["5Bananas"] = {{nameFromTable(5585), plain<NodeBananaBunch>()}};
        table["Barrels"] = {{nameFromTable(5584), plain<NodeRunCask>()}};
        table["Boxes"] = {{nameFromTable(2171), plain<NodeRunBox>()}};
        table["Shields"] = {{nameFromTable(5588), plain<NodeRunShield>()}};
        table["Magnets"] = {{nameFromTable(5596), plain<NodeRunMagnet>()}};
        table["Rides"] = {{nameFromTable(5601), plain<NodeRunBird>()}};
        table["Mushrooms"] = {{nameFromTable(5583), plain<NodeRunMushroom>()}};
        table["WaterColumns"] = {{"NodeWaterColumn", plain<NodeWaterColumn>()}};
        table["Pendulums"] = {{nameFromTable(5592), plain<NodeRunPendulum>()}};
        table["TreeStumps"] = {{nameFromTable(5591), plain<NodeRunStump>()}};
        table["StaticStones"] = {{nameFromTable(5599), plain<NodeRunStaticStone>()}};
        table["RollingStones"] = {{nameFromTable(5590), plain<NodeRollingStone>()}};
        table["Turtles"] = {{nameFromTable(5594), plain<NodeTurtle>()}};
        table["DropBridges"] = {{nameFromTable(5587), [](Node* c, LayerRunGame* g) {
                                     make<NodeRunDropBridge>(c, g, config(c, "len"));
                                 }}};
        table["Fishes"] = {{nameFromTable(5597), plain<NodeRunFish>()}};
        table["Women"] = {{nameFromTable(5598), walker<NodeRunWoman>(false)}};
        table["Snakes"] = {{nameFromTable(5600), walker<NodeRunSnake>(false)}};
        table["Dinos"] = {{nameFromTable(5602), walker<NodeRunDino>(true)}};
        return table;
    }();
    return rules;
}

// The contact rule's calls carried out on the scene: the two nodes of the contact, the monkey first.
class SceneContactActor : public RunContactActor {
  public:
    // Made for a single onContactBegin call; it holds references and raw node pointers, so it must
    // not be kept beyond that call.
    SceneContactActor(LayerRunGame& game, NodeMonkey& monkey, Node* first, Node* second)
        : game_(game), monkey_(monkey), nodes_{first, second} {}

    void sound(const char* name) override { playEffect(name); }
    void object(ObjectCall call, int body) override;
    void die(const char* sound) override { game_.die(sound); }
    void recordRevivePoint(int dx) override { game_.recordRevivePoint(dx); }
    void platformGuides() override { game_.showLandingGuides(); }
    void slowDown() override { LayerRunLevel::slowDown(); }

    bool monkeyDiving() const override { return monkey_.state() == MonkeyState::Diving; }
    void monkeyFalling() override { monkey_.fallThrough(); }
    void land(int surface) override { monkey_.land(surface); }
    void bounce() override { monkey_.bounce(); }
    void springUp() override { monkey_.springUp(); }
    void setCaught() override { monkey_.setCaught(true); }
    void startBirdRide() override { monkey_.startBirdRide(); }
    void addShield() override { monkey_.addShield(); }
    void addMagnet() override { monkey_.addMagnet(); }
    bool killByEnemy() override { return monkey_.killByEnemy(); }
    bool killByObstacle() override { return monkey_.killByObstacle(); }
    bool killAndFall() override { return monkey_.killAndFall(); }
    void splash() override { monkey_.splash(); }
    void standOnTurtle() override { monkey_.standOnTurtle(); }

  private:
    LayerRunGame& game_;
    NodeMonkey& monkey_;
    Node* nodes_[2];
};

// body is 0 for the contact's first node and 1 for its second. Banana calls go to the game with
// the node itself; the others need the run object behind the node and are dropped when there is
// none.
void SceneContactActor::object(ObjectCall call, int body) {
    Node* node = nodes_[body];
    if (call == ObjectCall::BananaPicked)
        return game_.pickBanana(node);
    if (call == ObjectCall::BananaAttracted)
        return game_.attractBanana(node);
    NodeRunObject* object = runObjectOf(node);
    if (!object)
        return;
    switch (call) {
        case ObjectCall::MushroomBounce:
            if (auto* mushroom = dynamic_cast<NodeRunMushroom*>(object))
                mushroom->bounce();
            break;
        case ObjectCall::PlankLanded:
            object->onPlankLanded(node);
            break;
        case ObjectCall::LookTrigger:
            object->onLookTrigger();
            break;
        case ObjectCall::Ground:
            object->onGround();
            break;
        case ObjectCall::Turn:
            object->turn();
            break;
        case ObjectCall::Stomp:
            object->killByStomp();
            break;
        // Calls not named above end as a plain hit, so a new ObjectCall value that needs other
        // treatment must get its own case.
        default:
            object->onHit(&monkey_);
            break;
    }
}

}  // namespace

int LayerRunGame::readNodeConfig(const Node* node, std::string_view key) {
    if (!node)
        return 0;
    const std::string& text = node->getUserData();
    if (text.size() < 3)
        return 0;
    std::vector<std::string> parts = splitOnStar(text);
    // Only even positions are compared, so a value is not taken for a key: in "end*len*len*4" the
    // key "len" gives 4. A last key without a value is left out by the i + 1 test. Text that is no
    // number reads as 0, the same as a missing key.
    for (size_t i = 0; i + 1 < parts.size(); i += 2)
        if (parts[i] == key)
            return std::atoi(parts[i + 1].c_str());
    return 0;
}

bool LayerRunGame::init() {
    if (!engine::Layer::init())
        return false;
    Node* root = engine::LayoutLoader::instance().createNode(nameFromTable(kRunLayoutSlot));
    if (!root)
        return false;
    addChild(root);
    level_ = LayerRunLevel::level();
    // LayerRunLevel::init clears canMove and resets the speed, so the track has to be created
    // before the startMove call below.
    levelTrack_ = LayerRunLevel::create();
    Node* trackHolder = engine::findChild<Node>(root, nameFromTable(kTrackHolderSlot));
    Node* backgroundHolder = engine::findChild<Node>(root, nameFromTable(kBackgroundSlot));
    monkeyHolder_ = engine::findChild<Node>(root, nameFromTable(kMonkeyHolderSlot));
    LayerRunBackground* background = LayerRunBackground::create();
    monkey_ = NodeMonkey::create();
    if (!levelTrack_ || !trackHolder || !backgroundHolder || !monkeyHolder_ || !background || !monkey_)
        return false;
    trackHolder->addChild(levelTrack_);
    backgroundHolder->addChild(background);
    monkey_->bind(monkeyHolder_, this);
    Node* track = levelTrack_->levelNode();

    // A revived run keeps its bananas and is not set moving here: the countdown scheduled by
    // setUpRevive does that. A fresh run counts from 0 and moves at once.
    if (SceneRun::reviveState().reviving) {
        setUpRevive();
    } else {
        // A fresh run restarts from its own points only.
        SceneRun::reviveState().resetToFirst();
        LayerRunLevel::startMove();
        LayerRunPause::bananaCount = 0;
    }
    if (Node* triggerNode = engine::findChild<Node>(root, nameFromTable(kTriggerSlot)))
        if (NodeRunTrigger* trigger = NodeRunTrigger::create())
            trigger->bind(triggerNode, this);
    if (Node* waterNode = track->getChildByName(nameFromTable(kWaterSlot)))
        if (NodeRunWater* water = NodeRunWater::create())
            water->bind(waterNode, this, readNodeConfig(waterNode, "len"));
    if (level_ == 1 && NodeRunGuide::tapCount() <= 2)
        callAfterDelay(
            root, [this] { addGuide(NodeRunGuide::kTap); }, 1);
    addChild(createKillFloor());
    bindGroups(track);

    auto* contacts = engine::EventListenerPhysicsContact::create();
    contacts->onContactBegin = [this](engine::PhysicsContact& contact) { return onContactBegin(contact); };
    contacts->onContactSeparate = [this](engine::PhysicsContact& contact) { onContactSeparate(contact); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(contacts, this);
    return true;
}

// The latest revive point is read and kept, so a second death before the monkey has run again
// restarts at the same place.
void LayerRunGame::setUpRevive() {
    // A recorded offset of -3000 puts the track at -2580, so the last 420 units come by again. A
    // point recorded at height 90 puts the holder at 160.
    RunReviveState& record = SceneRun::reviveState();
    levelTrack_->levelNode()->setPositionX(static_cast<float>(record.latestOffset()) + kReviveTrackShift);
    const Vec2 point = record.latestPoint();
    monkeyHolder_->setPosition(point.x, point.y + kReviveLift);
    // reviving stays true until the countdown has been set up, so code running in between still
    // sees a revived run. The track stands still meanwhile, because canMove is as
    // LayerRunLevel::init left it.
    callAfterDelay(
        this,
        [this] {
            startCountdown();
            SceneRun::reviveState().reviving = false;
        },
        0.7f);
    monkey_->revive();
}

void LayerRunGame::bindGroups(Node* track) {
    const auto& rules = groupRules();
    // Both lists are copied, since a bind that adds or removes nodes would upset a loop over the
    // live children.
    const std::vector<Node*> groups = track->getChildren();
    for (Node* group : groups) {
        auto row = rules.find(group->getName());
        if (row == rules.end())
            continue;
        const std::vector<Node*> children = group->getChildren();
        for (Node* child : children)
            for (const auto& [contains, bind] : row->second)
                if (child->getName().find(contains) != std::string::npos) {
                    bind(child, this);
                    // The first match ends the search, so a child gets one object at most:
                    // "NodeGround3_left" contains "NodeGround3" and becomes a floor bound with 3.
                    break;
                }
    }
}

// A monkey that died in water lands on the kill floor and runs on there: what it records after the
// death would put a revive over the place it died.
void LayerRunGame::recordRevivePoint(int dx) {
    if (dead_)
        return;
    // A holder at height 60 is stored as 90. With the track at -1500.6 and dx = -100 the stored
    // offset is -1600, the fraction being cut off.
    Vec2 point = monkeyHolder_->getPosition();
    point.y = std::max(point.y, kLowestRevivePoint);
    SceneRun::reviveState().push(point, static_cast<int>(levelTrack_->levelNode()->getPositionX() + dx));
}

void LayerRunGame::startCountdown() {
    const std::string file = nameFromTable(kCountdownSlot);
    Node* countdown = engine::LayoutLoader::instance().createNode(file);
    // Shared by three ways out: the layout is missing, the scene cannot be pushed, or the count is
    // over. Each must release the track, or the revived run would stay still. scene_ comes in
    // through setScene, hence the null check.
    const auto resume = [this] {
        LayerRunLevel::startMove();
        if (scene_ && scene_->getPhysicsWorld())
            scene_->getPhysicsWorld()->setGravity(kRunGravity);
    };
    if (!countdown) {
        resume();
        return;
    }
    countdown->setPositionX(isWideLayout() ? kWideShift : 0);
    if (!SceneRunSnapshot::pushOver(getParent(), countdown)) {
        resume();
        return;
    }
    if (engine::Timeline* timeline = playLayoutTimeline(countdown, file, 0, 240, false))
        timeline->setFrameEventCallFunc([countdown](const engine::FrameEvent& event) {
            // Shows the digit the event names and hides the other two; an event with another name
            // hides all three.
            for (const char* digit : kCountdownDigits)
                if (Node* shown = countdown->getChildByName(digit))
                    shown->setVisible(event.name == digit);
        });
    playEffect("everyonebl_ham_journalist");
    // The steps run on a child of the countdown, because the run's own scene lies frozen under the
    // pushed one.
    Node* timer = Node::create();
    countdown->addChild(timer);
    const auto second = [](const char* sound) -> std::vector<engine::FiniteTimeAction*> {
        return {engine::DelayTime::create(1), engine::CallFunc::create([sound] { playEffect(sound); })};
    };
    std::vector<engine::FiniteTimeAction*> steps;
    // One sound has started the count; these follow after 1, 2 and 3 seconds, and the closing step
    // comes after 4.
    for (const char* sound : {"everyonebl_fru_sidebyside", "everyonebl_arm_second", "everyonebl_xsl_winner"})
        for (engine::FiniteTimeAction* step : second(sound))
            steps.push_back(step);
    steps.push_back(engine::DelayTime::create(1));
    // The pushed scene is popped first, so the track is released only once the run's scene is due
    // back on top.
    steps.push_back(engine::CallFunc::create([resume] {
        playEffect("everyonebl_dum_comparative");
        engine::Director::instance().popScene();
        resume();
    }));
    steps.push_back(engine::RemoveSelf::create());
    timer->runAction(engine::Sequence::create(steps));
}

bool LayerRunGame::onContactBegin(engine::PhysicsContact& contact) {
    if (!monkey_)
        return false;
    // Has to come before the reads below: the rule and the actor expect the monkey first when it
    // takes part, and the actor's body indexes follow that order.
    contact.putFirst(monkey_->body());
    const Vec2 normal = contact.getNormal();
    engine::log("run", "%f", static_cast<double>(normal.y));
    SceneContactActor actor(*this, *monkey_, contact.getNodeA(), contact.getNodeB());
    return decideRunContact(contact.getNodeA()->getTag(), contact.getNodeB()->getTag(), normal, actor);
}

// The tags are handed on in the order the engine reports them, without putFirst. resetSpeed
// restores the speed and clears isSlowDown together.
void LayerRunGame::onContactSeparate(engine::PhysicsContact& contact) {
    if (endsSlowDown(contact.getNodeA()->getTag(), contact.getNodeB()->getTag()))
        LayerRunLevel::resetSpeed();
}

void LayerRunGame::die(const char* sound) {
    if (dead_)
        return;
    // Set before anything else, so a further deadly contact returns above and neither repeats the
    // sound nor opens a second revive offer. It also stops recordRevivePoint.
    dead_ = true;
    playEffect(sound);
    LayerRunLevel::stopMove();
    if (scene_)
        scene_->openRevive();
}

void LayerRunGame::pickBanana(Node* banana) {
    Node* parent = banana->getParent();
    // A banana without a parent is already off the track, so another contact with it is not
    // counted again.
    if (!parent)
        return;
    ++LayerRunPause::bananaCount;
    // The counter's parity alternates the pictures: 0, 2 and 4 take the first, 1, 3 and 5 the
    // second.
    engine::Sprite* picture = engine::Sprite::create(bananasEver++ % 2 == 0 ? "define/pe/boun_good.png"
                                                                            : "define/pe/boun_dime.png");
    picture->setScale(0.8f);
    // The picture joins the banana's own parent, so the position can be copied without conversion.
    picture->setPosition(banana->getPosition());
    parent->addChild(picture);
    picture->runAction(engine::Sequence::create({
        engine::Spawn::create(
            {engine::RotateBy::create(1, 720), engine::JumpBy::create(1, {-300, -300}, 250, 1)}),
        engine::RemoveSelf::create(),
    }));
    // Removed only now, since the picture needed its parent and position and the removal may free
    // it.
    banana->removeFromParent();
    playEffect(kBananaSound);
}

void LayerRunGame::attractBanana(Node* banana) {
    Node* parent = banana->getParent();
    if (!parent)
        return;
    engine::Sprite* picture = engine::Sprite::create(kFlying);
    // The position goes from the banana's group through world space into the holder's space, so
    // the picture starts where the banana was and then flies relative to the monkey, not the
    // track.
    picture->setPosition(
        monkeyHolder_->convertToNodeSpace(parent->convertToWorldSpace(banana->getPosition())));
    monkeyHolder_->addChild(picture);
    picture->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.3f, kMouth),
        engine::CallFunc::create([this] {
            // Counted on arrival, 0.3 seconds later, whereas pickBanana counts at once. The second
            // picture hangs on this layer instead of the holder, so its start is converted again
            // and its climb to (0, 710) does not follow the monkey.
            ++LayerRunPause::bananaCount;
            playEffect(kBananaSound);
            engine::Sprite* rising = engine::Sprite::create(kFlying);
            rising->setPosition(convertToNodeSpace(monkeyHolder_->convertToWorldSpace(kMouth)));
            addChild(rising);
            rising->runAction(engine::Sequence::create({
                engine::Spawn::create(
                    {engine::ScaleTo::create(0.3f, 0.5f), engine::MoveTo::create(0.3f, {0, 710})}),
                engine::RemoveSelf::create(),
            }));
        }),
        engine::RemoveSelf::create(),
    }));
    banana->removeFromParent();
}

// The swipe guide waits until the tap is done. Comparing with type keeps another landing from
// adding a guide whose kind is already current.
void LayerRunGame::showLandingGuides() {
    if (NodeRunGuide::isTapDone() && !NodeRunGuide::isSwipeDone() &&
        NodeRunGuide::type != NodeRunGuide::kSwipe)
        addGuide(NodeRunGuide::kSwipe);
    if (NodeRunGuide::shouldShowHoldGuide() && NodeRunGuide::type != NodeRunGuide::kHold)
        addGuide(NodeRunGuide::kHold);
}

// type is a static and is set before create, so it names the new kind even when no guide could be
// made. The name given to the child is the one guide() searches for.
void LayerRunGame::addGuide(int type) {
    NodeRunGuide::type = type;
    if (NodeRunGuide* shown = NodeRunGuide::create())
        addChild(shown, 1, nameFromTable(NodeRunGuide::kNameSlot));
}

NodeRunGuide* LayerRunGame::guide() const {
    return dynamic_cast<NodeRunGuide*>(getChildByName(nameFromTable(NodeRunGuide::kNameSlot)));
}
