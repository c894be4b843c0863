/*
 * Builds the event's main screen, answers its buttons and draws the dice, tickets and building
 * button from the saved state. A press on the roll button first has the result decided and saved
 * by rollOnMap, and only then plays the dice effect, whose end leads either to the final
 * building's points or to the traveller's move. In between, busy_ blocks further rolls and makes
 * the bottom display use shownPosition_ instead of the saved position, which is already ahead. The
 * home scene's input is closed for the same stretch and is given back at the latest when the layer
 * exits.
 */
#include "dice/asiajourney/AsiaJourneyManager.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/Popup.h"
#include "app/UiUtilities.h"
#include "dice/asiajourney/AsiaJourneyScreens.h"
#include "dice/asiajourney/LayerAsiaJourneyBoard.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "flow/LayerGuide.h"
#include "flow/SceneHome.h"

namespace {
using M = AsiaJourneyManager;

constexpr int kLayoutSlot = 1793;
constexpr int kDiceTimelineSlot = 1808;
constexpr int kFlashSlot = 1861;
constexpr int kCloseFrom = 102;
constexpr int kCloseTo = 136;
constexpr float kCloseSeconds = 0.56666666f;
constexpr int kOpenTo = 30;
constexpr float kGuideDelay = 0.7f;
constexpr int kHintRow = 15;

// The tags connect the widgets wired in init with the cases of onButton; GuideTag has no case of
// its own and is handled by the default.
enum Tag { CloseTag = 0, RollTag = 1, PlayTag = 2, BuildingTag = 3, HelpTag = 4, GuideTag = 5 };

// The dice timeline's ranges.
constexpr int kRollFrom = 0;
constexpr int kRollTo = 18;
constexpr int kSuperRollFrom = 40;
constexpr int kSuperRollTo = 58;
constexpr int kRestFrom = 350;
constexpr int kRestTo = 370;
constexpr int kReadyFrom = 50;
constexpr int kReadyTo = 70;
constexpr int kReadyLoopFrom = 30;
constexpr int kReadyLoopTo = 250;

// Ordered by building index, which is the cell type minus FirstBuilding.
const char* const kBuildingPictures[M::kBuildings] = {
    "loop/moist/interested/conf_jit.png",      "loop/moist/interested/conf_information.png",
    "loop/moist/interested/conf_coffee.png",   "loop/moist/interested/conf_yourself.png",
    "loop/moist/interested/conf_dumpling.png", "loop/moist/interested/conf_comparative.png",
    "loop/moist/interested/conf_send.png",     "loop/moist/interested/conf_fork.png",
};

// The die's pictures: building style with and without the super dice, then map style.
const char* const kDieFaces[4][M::kFaces] = {
    {"conf_song", "conf_remote", "conf_pen", "conf_sickleave", "conf_server", "conf_she", "conf_unary",
     "conf_steep"},
    {"conf_capital", "conf_review", "conf_register", "conf_aa", "conf_linker", "conf_serial", "conf_steer",
     "conf_encapsulation"},
    {"conf_palace", "conf_cli", "conf_beach", "conf_by", "conf_background", "conf_fireplace", "conf_will",
     "conf_progress"},
    {"conf_thankful", "conf_namespace", "conf_probably", "conf_old", "conf_no", "conf_church",
     "conf_directory", "conf_pour"},
};

template <typename T>
T* find(engine::Node* root, const std::string& path) {
    return engine::findChild<T>(root, path);
}
}  // namespace

// An index outside 0..7 gets the first picture, so the table is not read past its ends.
const char* asiaBuildingPicture(int building) {
    return kBuildingPictures[building >= 0 && building < M::kBuildings ? building : 0];
}

bool AsiaJourneyManager::init() {
    if (!openLayout(kLayoutSlot, kOpenTo))
        return false;
    // Comes before anything is displayed, so the first refresh already reads the converted tickets
    // and dice.
    convertTickets();
    engine::Node* top = find<engine::Node>(root(), "top_group");
    bottom_ = find<engine::Node>(root(), "bottom_group");
    wire(find<engine::ui::Widget>(top, nameFromTable(12)), CloseTag);
    wire(find<engine::ui::Widget>(top, "help_button"), HelpTag);
    guideButton_ = wire(find<engine::ui::Widget>(top, "guide_button"), GuideTag);
    hintBubble_ = find<engine::Node>(top, "hint_bubble");
    setLabelText(find<engine::ui::Text>(hintBubble_, "Text"),
                 LocalText::getCell(kAsiaJourneyTable, kHintRow));
    for (std::size_t i = 0; i < extraCoinsTexts_.size(); ++i)
        extraCoinsTexts_[i] =
            find<engine::ui::Text>(top, i == 0 ? "coin_point/count_text" : "coin_point/count_shadow");
    rollButton_ = wire(find<engine::ui::Widget>(bottom_, "roll_button"), RollTag);
    buildingButton_ = wire(find<engine::ui::Widget>(bottom_, "building_button"), BuildingTag);
    engine::ui::Widget* play = wire(find<engine::ui::Widget>(bottom_, "play_button"), PlayTag);
    setLabelText(find<engine::ui::Text>(play, "Text"), LocalText::getCell(kAsiaJourneyTable, 34));
    buildingPicture_ = find<engine::Sprite>(buildingButton_, "building_picture");
    die_ = find<engine::Sprite>(bottom_, "dice");
    // The timeline is kept because rolls and the idle animation both play their ranges on it.
    diceTimeline_ = playLayoutTimeline(die_, nameFromTable(kDiceTimelineSlot), kRestFrom, kRestTo, false);
    diceCount_ = find<engine::ui::Text>(bottom_, "dice_count");
    ticketBar_ = find<engine::ui::LoadingBar>(bottom_, "ticket_bar");
    ticketText_ = find<engine::ui::Text>(bottom_, "ticket_text");
    hintHand_ = find<engine::Node>(bottom_, "hint_hand");
    flash_ = find<engine::Node>(bottom_, nameFromTable(kFlashSlot));
    bindAsiaJourneyTask(find<engine::Node>(top, "task_cell"), this);
    extraCoinsItem_ = bindAsiaJourneyExtraCoins(find<engine::Node>(top, "extra_coins_item"), this);
    superDiceItem_ = bindAsiaJourneySuperDice(find<engine::Node>(top, "super_dice_item"), this);
    // The cells and the traveller must exist before the refresh at the end of init.
    buildMap();
    // While the building screen is open on the same parent, dice changes leave this layer's bottom
    // display alone.
    engine::NotificationCenter::instance().addObserver(this, "aisa_dice_changed", [this](engine::Ref*) {
        if (!getParent() || !getParent()->getChildByName(nameFromTable(LayerAsiaJourneyBoard::kNameSlot)))
            refreshBottom();
    });
    // Guide and hint bubble wait 0.7 s after the opening starts; the bubble then grows to full
    // size.
    callAfterDelay(
        this,
        [this] {
            if (LayerGuide::instance)
                LayerGuide::instance->showEventGuide(EventGuide::AsiaJourneyExitGuide, guideCounter(),
                                                     guideButton_);
            if (hintBubble_)
                hintBubble_->runAction(engine::ScaleTo::create(0.2f, 1));
        },
        kGuideDelay);
    refresh();
    return true;
}

AsiaJourneyManager::~AsiaJourneyManager() {
    // The observer captures this, so it has to go before the object does.
    engine::NotificationCenter::instance().removeAllObservers(this);
}

// Null also when the child of that name is of another class.
AsiaJourneyManager* AsiaJourneyManager::openOn(engine::Node* parent) {
    return parent ? dynamic_cast<AsiaJourneyManager*>(parent->getChildByName(nameFromTable(kNameSlot)))
                  : nullptr;
}

engine::Node* AsiaJourneyManager::die() const {
    return die_;
}

void AsiaJourneyManager::onButton(engine::ui::Widget* widget, int tag) {
    engine::Node* parent = getParent();
    switch (tag) {
        case CloseTag:
            // Disabled at once, so a second tap cannot start the closing again.
            widget->setEnabled(false);
            closeWith(kCloseFrom, kCloseTo, true, kCloseSeconds);
            return;
        case RollTag:
            roll();
            return;
        case PlayTag:
            playEffect(kSoundButton);
            SceneHome::openLayer(ELayers::LevelStart);
            return;
        case BuildingTag: {
            // The cell on display decides which building opens: type 5 gives building 2. The final
            // cell's type is outside the building range, so it opens nothing here.
            const int type = cellType(shownPosition_);
            if (busy_ || !isBuildingType(type))
                return;
            playEffect(kSoundButton);
            // create takes no argument, so the index has to be set before the popup is made.
            LayerAsiaJourneyBoard::setBuildingIndex(type - FirstBuilding);
            addNamedPopup(parent, nameFromTable(LayerAsiaJourneyBoard::kNameSlot),
                          [] { return LayerAsiaJourneyBoard::create(); });
            return;
        }
        case HelpTag:
            playEffect(kSoundButton);
            openAsiaJourneyHelp(parent, false);
            return;
        default:
            if (!LayerGuide::instance)
                return;
            // Only tutorial steps 1 and 2 have something to point at; in other steps the button
            // does nothing.
            if (guideStep() == 1)
                LayerGuide::instance->showEventGuide(EventGuide::AsiaJourneyGuide1, guideCounter(),
                                                     buildingButton_);
            else if (guideStep() == 2)
                LayerGuide::instance->showEventGuide(EventGuide::AsiaJourneyGuide2, guideCounter(), die_);
    }
}

void AsiaJourneyManager::setHomeInput(bool open) {
    // Remembered even without a home scene, so that onExit knows whether this layer still holds
    // the input.
    inputClosed_ = !open;
    if (SceneHome::instance)
        SceneHome::instance->setInputOpen(open);
}

void AsiaJourneyManager::onExit() {
    // A layer removed in the middle of a roll would otherwise leave the home scene closed to
    // input.
    if (inputClosed_)
        setHomeInput(true);
    FramedPopup::onExit();
}

void AsiaJourneyManager::openOutOfDiceOffer(engine::Node* parent) {
    AsiaJourneyManager* main = openOn(parent);
    if (main && main->extraOfferShown())
        openAsiaJourneyExtraDice(parent);
    else
        openAsiaJourneySuperDiceShop(parent);
}

bool AsiaJourneyManager::extraOfferShown() const {
    return asiaJourneyItemShown(extraCoinsItem_);
}

// Decides the roll, then shows it. Ignored while another roll is playing; without dice it leads to
// an offer instead.
void AsiaJourneyManager::roll() {
    if (busy_)
        return;
    if (!canRoll()) {
        openOutOfDiceOffer(getParent());
        return;
    }
    // Read before rollOnMap, which saves the new position.
    const int from = position();
    Roll decided;
    if (!rollOnMap(decided))
        return;
    // Set only once the roll has succeeded, so a refused one does not leave the screen locked.
    busy_ = true;
    shownPosition_ = from;
    // The saved progress already includes this roll's points, so the display starts from the value
    // before them; for a move the saved value is right as it is.
    shownFinal_ = decided.build ? decided.points.before : buildingProgress(kFinalBuilding);
    playEffect("everyonebl_new_firecrackers");
    setHomeInput(false);
    if (hintHand_ && hintHand_->isVisible())
        hintHand_->runAction(engine::ScaleTo::create(0.2f, 0));
    const bool super = superDiceSecondsLeft() > 0;
    // The roll is captured by value because the callback runs after this method has returned.
    playAsiaDiceRoll(this, rollButton_, die_, diceCount_, diceTimeline_.get(),
                     super ? kSuperRollFrom : kRollFrom, super ? kSuperRollTo : kRollTo, [this, decided] {
                         // busy_ is still set here, so the new face and dice count appear while
                         // the cell stays the one the roll started from.
                         refreshBottom();
                         if (decided.build)
                             showDicePoints(decided);
                         else
                             startMove(decided);
                     });
}

// Can be called at any time; during a roll it keeps to the old cell and leaves the dice timeline
// alone.
void AsiaJourneyManager::refreshBottom() {
    const int shown = busy_ ? shownPosition_ : position();
    setLabelText(diceCount_, std::to_string(dice()));
    showDiceFace(die_, shown == kFinalPosition);
    // 9 of 12 tickets fill the bar to 75 percent.
    if (ticketBar_)
        ticketBar_->setPercent(static_cast<float>(tickets()) / kTicketsPerSet * 100);
    if (ticketText_)
        ticketText_->setString(std::to_string(tickets()) + "/" + std::to_string(kTicketsPerSet));
    const int type = cellType(shown);
    // The building button shows on a building's cell until that building reaches its cap of 60.
    const bool building = isBuildingType(type) && buildingProgress(type - FirstBuilding) < kBuildingCap;
    showIf(buildingButton_, building);
    if (building && buildingPicture_)
        buildingPicture_->setTexture(asiaBuildingPicture(type - FirstBuilding));
    // From here on only the idle animation is chosen; starting it during a roll would cut off the
    // roll's frames.
    if (busy_ || building || !diceTimeline_)
        return;
    if (dice() < 1) {
        diceTimeline_->gotoFrameAndPlay(kRestFrom, kRestTo, false);
        return;
    }
    diceTimeline_->gotoFrameAndPlay(kReadyFrom, kReadyTo, false);
    // A reference of its own keeps the timeline valid for the delayed call.
    engine::RefPtr<engine::Timeline> timeline = diceTimeline_;
    callAfterDelay(
        this,
        [this, timeline] {
            // A roll may have started within the 0.35 s, and the loop must not replace its frames.
            if (!busy_)
                timeline->gotoFrameAndPlay(kReadyLoopFrom, kReadyLoopTo, true);
        },
        0.35f);
}

void AsiaJourneyManager::showDiceFace(engine::Sprite* die, bool buildingStyle) {
    const int face = lastFace();
    // kNoFace is 8, equal to kFaces, so without a rolled face the die keeps its present picture.
    if (!die || face >= kFaces)
        return;
    // Picks the row of kDieFaces: building style gives 0 with super dice and 1 without, map style
    // 2 and 3.
    const int set = (buildingStyle ? 0 : 2) + (superDiceSecondsLeft() > 0 ? 0 : 1);
    die->setTexture(std::string("loop/moist/hometown/") + kDieFaces[set][face] + ".png");
}
