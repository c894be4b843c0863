/*
 * Drives popup layers the way a player would: the tests put them into a running scene, tap widgets
 * by name, move time on, and compare coins, items, lives, settings, sounds and posted notices.
 * Adding a reward popup to the scene is the decisive step, because that is when the rewards
 * collected beforehand are granted. Wallet, inventory, lives and settings are reached through
 * static calls, so loops inside a test carry values from one case to the next. They therefore
 * compare with amounts read beforehand, or set the amounts at the start of the case.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/FoundationPopups.h"
#include "app/GameApp.h"
#include "app/GameClock.h"
#include "app/LayerChestOpen.h"
#include "app/LayerChestReward2.h"
#include "app/LayerChestReward3.h"
#include "app/LayerExitConfirm.h"
#include "app/LayerLives.h"
#include "app/LayerLivesRefill.h"
#include "app/LayerRewardSmall.h"
#include "app/LayerSettings.h"
#include "app/LivesManager.h"
#include "app/LocalText.h"
#include "app/Settings.h"
#include "app/ShaderSprite.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/HudLinks.h"
#include "play/InventoryManager.h"
#include "support/GameTest.h"
#include "support/Touch.h"

namespace {

// Compared as a whole string with the entries of soundsPlayed(), so a renamed sound file has to be
// changed here too.
constexpr const char* kOpenSound = "mainland/everyonebl_shi_player.ogg";
constexpr const char* kCloseSound = "mainland/everyonebl_far_calendar.ogg";

// Gives a test a running, empty scene and lookups that tolerate missing nodes, so a wrong widget
// name shows up as a failed expectation and not as a crash.
class Popups : public GameTest {
  protected:
    // A plain pointer: the fixture holds no reference of its own to the scene.
    engine::Scene* scene = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
        // One frame passes before a test adds anything, so popups enter a scene that is already
        // running.
        stepFrames(1);
    }

    // Returns the same pointer with its own type, so a popup can be created, shown and kept in one
    // expression. The null check does not stop the test. The name is what getChildByName finds
    // later, so tests that show two popups at once give them different names.
    template <typename T>
    T* show(T* popup, const std::string& name = "popup") {
        EXPECT_NE(popup, nullptr);
        scene->addChild(popup, 10, name);
        return popup;
    }

    // Counts since the last clearNotifications(), so a test that loops over popups must clear
    // first to expect exactly 1.
    int checks() const {
        const auto posted = notifications();
        return static_cast<int>(std::count(posted.begin(), posted.end(), "check_show_layer"));
    }

    bool played(const std::string& file) const {
        const auto sounds = soundsPlayed();
        return std::find(sounds.begin(), sounds.end(), file) != sounds.end();
    }

    std::string text(engine::Node* root, const std::string& name) const {
        auto* label = dynamic_cast<engine::ui::Text*>(root->findChild(name));
        return label ? label->getString() : "<none>";
    }

    // A missing node counts as not visible, so an expected false does not prove that the node
    // exists.
    bool visible(engine::Node* root, const std::string& name) const {
        engine::Node* node = root->findChild(name);
        return node && node->isVisible();
    }
};

// The three popups that take their rewards from the caller.
struct RewardCase {
    const char* what;
    // Creates the popup with its first reward already added but does not show it, so the caller
    // can still check that nothing was granted.
    std::function<LayerRewardPopup*(GameItem, int)> make;
    // How the popup ends when left alone for long enough.
    bool collectedByTap;
};

// The order matters to NoPopupPlaysASoundWhileSoundIsOff, which picks these entries by index.
const RewardCase kRewardCases[] = {
    {"small reward",
     [](GameItem item, int count) {
         auto* popup = LayerRewardSmall::create();
         popup->addReward(item, count);
         return popup;
     },
     false},
    {"chest reward 2",
     [](GameItem item, int count) {
         auto* popup = LayerChestReward2::create();
         popup->addReward(item, count);
         return popup;
     },
     true},
    {"chest reward 3",
     [](GameItem item, int count) {
         auto* popup = LayerChestReward3::create();
         // This popup's addReward is called with a third argument here. The tests later add
         // rewards through the LayerRewardPopup pointer with item and count alone.
         popup->addReward(item, count, {100, 100});
         return popup;
     },
     true},
};

// Follows one popup through its whole life: rewards added before showing wait, showing grants
// them, later ones are granted on arrival, and neither collecting nor closing grants again. Coins
// and undos are compared with the amounts read at the start of the case, so the three cases can
// share one wallet.
TEST_F(Popups, RewardPopupsGrantOnceWhenShown) {
    for (const RewardCase& c : kRewardCases) {
        SCOPED_TRACE(c.what);
        clearNotifications();
        const int coins = CoinWallet::coins();
        const int undos = InventoryManager::itemCount(GameItem::Undo);
        LayerRewardPopup* popup = c.make(GameItem::Coins, 300);
        popup->addReward(GameItem::Undo, 2);
        popup->addReward(GameItem::AddFive, 0);  // nothing to grant
        // Still the old amount: adding to a popup outside the scene must not pay out.
        EXPECT_EQ(CoinWallet::coins(), coins);

        show(popup);
        EXPECT_EQ(CoinWallet::coins(), coins + 300);
        EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undos + 2);
        // Coins and Undo make two. The AddFive entry with count 0 takes no place, which leaves
        // room for exactly one more below.
        EXPECT_EQ(popup->rewards().size(), 2u);

        popup->addReward(GameItem::Light, 1);  // given while shown: granted at once
        popup->addReward(GameItem::Robot, 1);  // a fourth: ignored
        // Absolute counts, unlike the ones above: Light goes from 3 to 4, while Robot stays at 3
        // because the popup already holds its three rewards.
        EXPECT_EQ(InventoryManager::itemCount(GameItem::Light), 4);
        EXPECT_EQ(InventoryManager::itemCount(GameItem::Robot), 3);

        step(0.5);
        if (c.collectedByTap) {
            ASSERT_TRUE(tapWidget(popup, "btn_collect"));
            tapWidget(popup, "btn_collect");  // a second tap changes nothing
        }
        // Long enough for the small reward to close by itself and for the tapped ones to finish
        // closing.
        step(6);
        EXPECT_EQ(scene->getChildByName("popup"), nullptr);
        // One notice per popup, even after the second tap on the collect button.
        EXPECT_EQ(checks(), 1);
        EXPECT_EQ(CoinWallet::coins(), coins + 300);
        EXPECT_EQ(InventoryManager::itemCount(GameItem::Undo), undos + 2);
        // Takes back the Light granted above. Without this the next case would find 5 where it
        // expects 4.
        InventoryManager::addItem(GameItem::Light, -1);
    }
}

TEST_F(Popups, LeavingMidAnimationKeepsTheGrantAndAddsNothing) {
    for (const RewardCase& c : kRewardCases) {
        SCOPED_TRACE(c.what);
        const int coins = CoinWallet::coins();
        LayerRewardPopup* popup = show(c.make(GameItem::Coins, 250));
        // Holds a reference across removeChild, which could otherwise drop the last one and leave
        // nothing to add again.
        engine::RefPtr<LayerRewardPopup> kept(popup);
        // Stops partway through the opening animation, so the popup leaves the scene with work
        // still pending.
        step(0.2);
        scene->removeChild(popup);
        scene->addChild(popup);  // shown again: already granted
        scene->removeAllChildren();
        // Gives anything left over from the cut-off animation time to run. A late or second grant
        // would make the sum differ from 250.
        step(4);
        EXPECT_EQ(CoinWallet::coins(), coins + 250);
    }
}

// One chest: the scripted random draws and what they must lead to. The coins are one reward of
// their own, so a chest holds items.size() + 1 rewards.
struct ChestCase {
    int type;
    std::vector<int> draws;
    int coins;
    std::vector<GameItem> items;  // one more of each
};

// Scripted draws make the random choice repeatable. For example, the star chest with draws 2, 3, 1
// must give 1500 coins, one Robot and one AddFive, which is three rewards.
TEST_F(Popups, AnOpenedChestPicksAndGrantsItsRewards) {
    const ChestCase cases[] = {
        {LayerChestOpen::kLevelChest, {1, 2}, 600, {GameItem::RandomRadio}},
        {7, {3, 0}, 800, {GameItem::Light}},  // an unknown type is the level chest
        {LayerChestOpen::kStarChest, {2, 3, 1}, 1500, {GameItem::Robot, GameItem::AddFive}},
    };
    for (const ChestCase& c : cases) {
        SCOPED_TRACE(c.type);
        const int coins = CoinWallet::coins();
        std::vector<int> counts;
        for (GameItem item : c.items)
            counts.push_back(InventoryManager::itemCount(item));
        // Set before the chest is created, so the draws are in place at whichever step the chest
        // picks its rewards.
        engine::Random::script(c.draws);
        auto* chest = LayerChestOpen::create();
        chest->setType(c.type);
        show(chest, "layerChestOpen");
        EXPECT_EQ(chest->rewards().size(), c.items.size() + 1);
        // Already paid on showing. The same sum is expected again after collecting, so the button
        // only closes the chest.
        EXPECT_EQ(CoinWallet::coins(), coins + c.coins);
        for (size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(InventoryManager::itemCount(c.items[i]), counts[i] + 1) << toInt(c.items[i]);
        ASSERT_TRUE(tapWidget(chest, "btn_collect"));
        step(1);
        EXPECT_EQ(scene->getChildByName("layerChestOpen"), nullptr);
        EXPECT_EQ(CoinWallet::coins(), coins + c.coins);
    }
}

// Runs the same popups twice, first with sound on. That pass proves that both sounds are really
// played in this sequence, so the silence of the second pass means something.
TEST_F(Popups, NoPopupPlaysASoundWhileSoundIsOff) {
    const std::vector<std::function<engine::Node*()>> makers = {
        [] { return LayerSettings::create(); },
        [] { return LayerExitConfirm::create(); },
        [] { return LayerLives::create(); },
        [] { return LayerLivesRefill::create(); },
        [] { return kRewardCases[0].make(GameItem::Coins, 1); },
        [] { return kRewardCases[1].make(GameItem::Coins, 1); },
        [] { return kRewardCases[2].make(GameItem::Coins, 1); },
        [] { return LayerChestOpen::create(); },
    };
    LivesManager::setLives(2);
    for (bool soundOn : {true, false}) {
        LayerSettings::setSoundOn(soundOn);
        for (size_t i = 0; i < makers.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "popup " << i << (soundOn ? " sound on" : " sound off"));
            // Drops what earlier popups played, since the checks below look for a file anywhere in
            // the record.
            engine::Audio::instance().clearRecord();
            auto* popup = dynamic_cast<LayerPopup*>(show(makers[i]()));
            ASSERT_NE(popup, nullptr);
            step(0.5);
            // The result is ignored because the list mixes different kinds of popup. close() then
            // ends whichever popup is still open.
            tapWidget(popup, "btn_collect");
            popup->close();
            step(6);
            EXPECT_EQ(played(kOpenSound), soundOn);
            EXPECT_EQ(played(kCloseSound), soundOn);
            if (!soundOn) {
                // Stricter than the two checks above: with sound off, no other sound may be played
                // either.
                EXPECT_EQ(soundsPlayed(), std::vector<std::string>{});
            }
            scene->removeAllChildren();
        }
    }
}

TEST_F(Popups, SettingsTurnSoundAndMusicOnAndOff) {
    LayerSettings::playBackgroundMusic();
    auto& audio = engine::Audio::instance();
    ASSERT_TRUE(audio.isMusicPlaying());
    auto* settings = show(LayerSettings::create(), "LayerSetting");
    EXPECT_FALSE(visible(settings, "sound_off"));

    ASSERT_TRUE(tapWidget(settings, "btn_sound"));
    // The default passed is the opposite of the expected value, here and below, so a setting that
    // was never saved fails the check.
    EXPECT_FALSE(getBoolSetting("sound", true));
    EXPECT_TRUE(visible(settings, "sound_off"));
    ASSERT_TRUE(tapWidget(settings, "btn_sound"));
    EXPECT_TRUE(getBoolSetting("sound", false));

    ASSERT_TRUE(tapWidget(settings, "btn_music"));
    EXPECT_FALSE(getBoolSetting("music", true));
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_TRUE(visible(settings, "music_off"));
    // Asking for the music while it is switched off must leave it silent. Only the button brings
    // it back.
    LayerSettings::playBackgroundMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    ASSERT_TRUE(tapWidget(settings, "btn_music"));
    EXPECT_TRUE(audio.isMusicPlaying());

    ASSERT_TRUE(tapWidget(settings, "btn_close"));
    step(0.4);
    EXPECT_EQ(scene->getChildByName("LayerSetting"), nullptr);
    EXPECT_EQ(checks(), 1);
}

// Steps through 30 languages, index 0 to 29, wrapping at both ends: back from 0 gives 29, and on
// from 29 gives 0. One settings popup stays open for all cases while the index is changed
// underneath it, so each tap has to start from the current language and not from the one at
// creation.
TEST_F(Popups, SettingsChooseTheLanguageAndAnnounceIt) {
    struct Choice {
        int from;
        const char* button;
        int to;
    };
    const Choice choices[] = {{0, "btn_language_on", 1},
                              {1, "btn_language_back", 0},
                              {0, "btn_language_back", 29},
                              {29, "btn_language_on", 0},
                              {10, "btn_language_on", 11}};
    auto* settings = show(LayerSettings::create());
    for (const Choice& c : choices) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.button);
        setLanguageIndex(c.from);
        // Cleared after setLanguageIndex, so only notices caused by the tap are compared. The
        // comparison covers their order too.
        clearNotifications();
        ASSERT_TRUE(tapWidget(settings, c.button));
        EXPECT_EQ(currentLanguage(), c.to);
        EXPECT_EQ(notifications(), (std::vector<std::string>{"lang_changed", "update_language"}));
        auto* flag = dynamic_cast<engine::ui::ImageView*>(settings->findChild("flag"));
        ASSERT_NE(flag, nullptr);
        // Flag files are numbered from 1 and the table value from 0, hence the + 1.
        EXPECT_EQ(flag->getTextureFile(),
                  "unlucky/waitingroom/menu_bg13_ui_" + std::to_string(languageTableValue() + 1) + ".png");
    }
}

TEST_F(Popups, SettingsLeadToTheInboxAndToQuitting) {
    nativeInit(nullptr);
    // Without links there is no inbox to open, so its button must be hidden.
    LayerSettings::setLinks({});
    auto* settings = show(LayerSettings::create());
    EXPECT_FALSE(visible(settings, "btn_inbox"));

    int quitLevels = 0;
    LayerSettings::setLinks({[] {
                                 auto* inbox = engine::Node::create();
                                 inbox->setName("inbox");
                                 return inbox;
                             },
                             [&](engine::Node* parent) {
                                 EXPECT_EQ(parent, scene);
                                 ++quitLevels;
                             }});
    // The popup was created before the links were set, so it has to redraw to show the inbox
    // button.
    settings->refreshDisplay();
    ASSERT_TRUE(tapWidget(settings, "btn_inbox"));
    EXPECT_NE(scene->getChildByName("inbox"), nullptr);

    ASSERT_TRUE(tapWidget(settings, "btn_quit"));
    auto* confirm = scene->getChildByName("LayerExitConfirm");
    ASSERT_NE(confirm, nullptr);
    // The quit button alone only opens the confirmation. The request is made once btn_leave is
    // tapped.
    EXPECT_FALSE(gameApp()->isQuitRequested());
    ASSERT_TRUE(tapWidget(confirm, "btn_leave"));
    EXPECT_TRUE(gameApp()->isQuitRequested());
    step(0.5);

    // Set before create(). With this type the same btn_quit calls the second link with the popup's
    // parent and closes the popup, without asking for confirmation.
    LayerSettings::type = LayerSettings::kFromLevel;
    auto* inLevel = show(LayerSettings::create(), "inLevel");
    ASSERT_TRUE(tapWidget(inLevel, "btn_quit"));
    EXPECT_EQ(quitLevels, 1);
    EXPECT_TRUE(inLevel->isClosing());
}

// The button covers 10 to 110 on both axes, so a tap at 60, 60 hits its centre. The first tap
// proves that it reacts. After that, a count that stays at 1 can only mean that the popup took the
// touch.
TEST_F(Popups, APopupKeepsTouchesFromWhatLiesBelow) {
    int taps = 0;
    auto* below = engine::ui::Button::create();
    below->setName("below");
    below->setContentSize({100, 100});
    below->setAnchorPoint({0.5f, 0.5f});
    below->setPosition(60, 60);
    below->addClickEventListener([&](engine::Ref*) { ++taps; });
    scene->addChild(below);
    ASSERT_TRUE(tapWidget(scene, "below"));
    EXPECT_EQ(taps, 1);

    show(LayerExitConfirm::create());
    tapAt({60, 60});
    EXPECT_EQ(taps, 1);
}

// A life takes 1800 seconds: lost 600 seconds ago, it leaves 1200, shown as 20:00. Unlimited time
// replaces the countdown with its own and hides the refill button, and full lives show a text in
// place of a time.
TEST_F(Popups, TheLivesPopupShowsTheTimeToTheNextLife) {
    LivesManager::setLives(3);
    // Written after setLives, so this is the loss time the popup reads.
    setIntSetting("lose_lives_time", nowSeconds() - 600);
    auto* lives = show(LayerLives::create(), "LayerLives");
    EXPECT_EQ(text(lives, "count"), "3");
    EXPECT_EQ(text(lives, "time"), "20:00");
    EXPECT_TRUE(visible(lives, "btn_refill"));
    step(1.1);  // redrawn every second
    EXPECT_EQ(text(lives, "time"), "19:59");

    LivesManager::addUnlimitedTime(90);
    lives->refreshDisplay();
    EXPECT_EQ(text(lives, "count"), "8");
    // The digit 8 turned by 90 degrees serves as the infinity sign.
    EXPECT_EQ(lives->findChild("count")->getRotation(), 90);
    EXPECT_EQ(text(lives, "time"), "01:30");
    EXPECT_FALSE(visible(lives, "btn_refill"));

    // Passes the end of the 90 unlimited seconds. Only about 700 seconds have gone by since the
    // loss, too few for a regained life, so the 5 lives come with the unlimited time.
    engine::Clock::advance(100);
    lives->refreshDisplay();
    EXPECT_EQ(text(lives, "count"), "5");
    EXPECT_EQ(text(lives, "time"), localString(9));

    LivesManager::setLives(0);
    lives->refreshDisplay();
    ASSERT_TRUE(tapWidget(lives, "btn_refill"));
    EXPECT_NE(scene->getChildByName("LayerLivesRefill"), nullptr);
    EXPECT_TRUE(lives->isClosing());
}

// The stock before the tap, the button tapped, and the stock that must remain.
struct RefillCase {
    const char* what;
    int items;
    int coins;
    int lives;
    const char* button;
    int livesAfter;
    int itemsAfter;
    int coinsAfter;
    bool asksForCoins;
};

// Coins buy a full set of lives for 900: 5000 leaves 4100, exactly 900 leaves 0, and 899 buys
// nothing and asks for the coin store. With full lives the popup closes without charging. Holding
// refill items does not stop a purchase with coins, which then leaves the items alone.
TEST_F(Popups, TheLivesRefillSpendsOneRefillOrCoinsOnce) {
    const RefillCase cases[] = {
        {"a refill item", 1, 5000, 0, "btn_item", 5, 0, 5000, false},
        {"coins", 0, 5000, 0, "btn_buy", 5, 0, 4100, false},
        {"exactly the price", 2, 900, 1, "btn_buy", 5, 2, 0, false},
        {"too few coins", 0, 899, 0, "btn_buy", 0, 0, 899, true},
        {"lives already full", 0, 5000, 5, "btn_buy", 5, 0, 5000, false},
    };
    for (const RefillCase& c : cases) {
        SCOPED_TRACE(c.what);
        scene->removeAllChildren();
        clearNotifications();
        // Adds the difference to the present count, which may be negative, so each case starts
        // from exact amounts whatever the last one left.
        InventoryManager::addItem(GameItem::LifeRefill,
                                  c.items - InventoryManager::itemCount(GameItem::LifeRefill));
        CoinWallet::addCoins(c.coins - CoinWallet::coins());
        LivesManager::setLives(c.lives);
        auto* refill = show(LayerLivesRefill::create(), "LayerLivesRefill");
        EXPECT_EQ(visible(refill, "btn_item"), c.items > 0);
        ASSERT_TRUE(tapWidget(refill, c.button));
        // The second tap must not spend again. It may find the popup already closing, so its
        // result is not checked.
        tapWidget(refill, c.button);
        EXPECT_EQ(LivesManager::getLives(), c.livesAfter);
        EXPECT_EQ(InventoryManager::itemCount(GameItem::LifeRefill), c.itemsAfter);
        EXPECT_EQ(CoinWallet::coins(), c.coinsAfter);
        const auto posted = notifications();
        // Tests for at least one notice, not exactly one, because the popup stays open when coins
        // are short and both taps can ask.
        EXPECT_EQ(std::count(posted.begin(), posted.end(), "show_coins_store") > 0, c.asksForCoins);
        EXPECT_EQ(refill->isClosing(), !c.asksForCoins);
    }
}

// The sprite must hold its own reference to the effect. The local pointer ends with the inner
// block, and the frame that follows releases objects nobody has kept.
TEST_F(Popups, TheShaderSpriteDrawsThroughTheGreyEffect) {
    engine::RefPtr<ShaderSprite> sprite = ShaderSprite::create();
    {
        GreyScaleEffect* effect = GreyScaleEffect::create();
        ASSERT_NE(effect, nullptr);
        sprite->setEffect(effect);
    }
    stepFrames(1);  // the effect outlives the frame that made it
    ASSERT_NE(sprite->effect(), nullptr);
    EXPECT_EQ(sprite->getEffect(), engine::ShaderCache::kGrey);
    EXPECT_EQ(sprite->getGLProgram(), sprite->effect()->program());
    // Clearing the effect also clears the name and the program, so no stale program stays on the
    // sprite.
    sprite->setEffect(nullptr);
    EXPECT_EQ(sprite->getEffect(), "");
    EXPECT_EQ(sprite->getGLProgram(), nullptr);
}

// Checks that registration connects each link to the right popup class, and that the arguments
// arrive: the settings type in the static field, the chest type in the chest itself.
TEST_F(Popups, CardPlayScreensOpenTheFoundationPopups) {
    registerFoundationPopups();
    HudLinks& links = hudLinks();
    auto* settings = dynamic_cast<LayerSettings*>(links.settings(LayerSettings::kFromLevel));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(LayerSettings::type, LayerSettings::kFromLevel);
    EXPECT_NE(dynamic_cast<LayerLives*>(links.lives()), nullptr);
    EXPECT_NE(dynamic_cast<LayerLivesRefill*>(links.livesRefill()), nullptr);
    auto* chest = dynamic_cast<LayerChestOpen*>(links.chestOpen(LayerChestOpen::kStarChest));
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getType(), LayerChestOpen::kStarChest);

    // The villa bar grants its rewards itself: the popup only shows them.
    const int coins = CoinWallet::coins();
    // These rewards would be paid on showing if they came through addReward. Reading the coins
    // first and comparing after collecting covers both moments.
    auto* shown = show(links.chestReward3({{GameItem::Coins, 5000}, {GameItem::Undo, 1}}));
    auto* popup = dynamic_cast<LayerChestReward3*>(shown);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->rewards().size(), 2u);
    ASSERT_TRUE(tapWidget(popup, "btn_collect"));
    step(2);
    EXPECT_EQ(CoinWallet::coins(), coins);
}

}  // namespace
