/*
 * Splits a coin payment into shares that ride on flying nodes and keeps the sum still on its way
 * in coinsInFlight. The labels show the wallet balance less that sum, so the wallet can be
 * credited at once while the count climbs. Both public effects raise the sum before they call
 * flyPaidCoins; each share lowers it again in land() and redraws the bound counters.
 */
#include "play/CoinCounter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/NameTable.h"
#include "app/ProcessState.h"
#include "app/UiUtilities.h"
#include "engine/Actions.h"
#include "engine/NotificationCenter.h"
#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "play/CoinWallet.h"
#include "play/RewardIcons.h"
#include "play/Saturating.h"

namespace {
constexpr int kLayoutSlot = 677;
constexpr int kButtonSlot = 678;
constexpr int kCoinSlot = 679;
constexpr engine::Vec2 kTargetOffset{-84, 0};
constexpr int kCoinZOrder = 11;
constexpr int kCoinLoopEnd = 11;
constexpr float kCoinFlightSeconds = 1.5f;
constexpr float kRemainderExtra = 0.1f;

// Coins paid whose flight has not landed yet.
int coinsInFlight = 0;
// Live counters in the order they were bound: the last is the flight target.
std::vector<CoinCounter*> counters;

[[maybe_unused]] const bool registered = ProcessState::registerReset([] {
    coinsInFlight = 0;
    counters.clear();
});

void refreshCounters() {
    // Walks a copy, so a redraw that changes the list does not invalidate the loop's iterators.
    for (CoinCounter* counter : std::vector<CoinCounter*>(counters))
        counter->refreshDisplay();
}

// The share of a fly-in that one coin (or the closing remainder) brings to the counters. It lands
// once: on arrival, or when its node goes before that.
class CoinShare : public engine::Node {
  public:
    static CoinShare* create(int amount) { return engine::createRef<CoinShare>(amount); }
    using engine::Node::init;
    bool init(int amount) {
        amount_ = amount;
        return true;
    }
    // Covers a coin destroyed in mid-flight: its share still leaves the sum, which would otherwise
    // hold the counters down.
    ~CoinShare() override { land(); }

    void land() {
        if (amount_ == 0)
            return;
        // The exchange zeroes the share before the redraw, so a second call, such as the
        // destructor after the arrival callback, returns early. The clamp matters after a reset:
        // the sum is already 0 when an older share lands.
        coinsInFlight = std::max(0, coinsInFlight - std::exchange(amount_, 0));
        refreshCounters();
    }

  private:
    int amount_ = 0;
};

// One coin of a fly-in; gives its start delay. A coin that cannot be made lands its share at once.
float flyCoin(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int share, int k) {
    auto* holder = CoinShare::create(share);
    const std::string file = nameFromTable(kCoinSlot);
    engine::Node* coin = engine::LayoutLoader::instance().createNode(file);
    if (!coin) {
        holder->land();
        return 0;
    }
    coin->addChild(holder);
    coin->setVisible(false);
    parent->addChild(coin, kCoinZOrder);
    playLayoutTimeline(coin, file, 0, kCoinLoopEnd, true);
    coin->setRotation(static_cast<float>(engine::Random::next() % 360));
    coin->setPosition(from);
    const engine::Vec2 control1 = CoinCounter::arcControlPoint(from, to);
    const engine::Vec2 control2 = CoinCounter::arcControlPoint(from, to);
    // Staggers the starts: 0.04 s per coin plus a random 0, 0.02 or 0.04 s, so k = 0 waits 0.04 to
    // 0.08 s and k = 11 waits 0.48 to 0.52 s.
    const float delay =
        static_cast<float>(engine::Random::next() % 3) * 0.02f + static_cast<float>(k + 1) * 0.04f;
    coin->runAction(
        engine::Sequence::create({engine::Show::create(), engine::DelayTime::create(delay),
                                  engine::BezierTo::create(kCoinFlightSeconds, {control1, control2, to}),
                                  engine::CallFunc::create([holder, k] {
                                      holder->land();
                                      if (k == 0)
                                          playEffect("everyonebl_und_interpreter");
                                  }),
                                  engine::RemoveSelf::create()}));
    return delay;
}
}  // namespace

CoinCounter::~CoinCounter() {
    std::erase(counters, this);
}

void CoinCounter::bindWidget(engine::Node* widget, engine::Node* parent) {
    if (!attach(widget, parent, kLayoutSlot))
        return;
    if (auto* button = child<engine::ui::Widget>(nameFromTable(kButtonSlot))) {
        listenTo(button);
        label_ = engine::findChild<engine::ui::Text>(button, "Text");
    }
    refreshDisplay();
    target_ = widget->convertToWorldSpace(kTargetOffset);
    // Erasing first moves a counter that is bound again to the end instead of listing it twice.
    std::erase(counters, this);
    counters.push_back(this);
    observe("gold_count_change", [this] { refreshDisplay(); });
}

void CoinCounter::refreshDisplay() {
    setLabelText(label_, LocalText::formatThousands(displayedCoins()));
}

engine::Vec2 CoinCounter::target() const {
    engine::Node* widget = getWidget();
    return widget ? widget->convertToWorldSpace(kTargetOffset) : target_;
}

engine::Vec2 CoinCounter::endPos() {
    return counters.empty() ? engine::Vec2() : counters.back()->target_;
}

int CoinCounter::displayedCoins() {
    // The clamp covers spending during a flight: with 700 coins left and 1200 in the air the label
    // shows 0, not -500.
    return std::max(0, CoinWallet::coins() - coinsInFlight);
}

engine::Vec2 CoinCounter::arcControlPoint(engine::Vec2 a, engine::Vec2 b) {
    // The leading :: is needed: this member hides the free function of the same name, which takes
    // a third argument.
    return ::arcControlPoint(a, b, 90);
}

void CoinCounter::showAddCoinsEffect(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount) {
    // The counters hold back what is in the air from the moment the coins are paid.
    const bool flies = parent && amount > 0;
    // Raised before addCoins, whose notification redraws the counters; the other order would let
    // them show the full new balance first.
    if (flies)
        coinsInFlight = saturatingAdd(coinsInFlight, amount);
    CoinWallet::addCoins(amount);
    if (flies)
        flyPaidCoins(parent, from, to, amount);
}

void CoinCounter::showPaidCoinsEffect(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount) {
    if (!parent || amount <= 0)
        return;
    coinsInFlight = saturatingAdd(coinsInFlight, amount);
    refreshCounters();
    flyPaidCoins(parent, from, to, amount);
}

void CoinCounter::flyPaidCoins(engine::Node* parent, engine::Vec2 from, engine::Vec2 to, int amount) {
    playEffect("everyonebl_pe_inheritance");
    // Integer division leaves a rest for the closing share: 100 coins give 12 shares of 8 and a
    // rest of 4; 5 coins give 12 empty shares and a rest of 5.
    const int share = amount / kFlyingCoins;
    float lastDelay = 0;
    for (int k = 0; k < kFlyingCoins; ++k)
        lastDelay = std::max(lastDelay, flyCoin(parent, from, to, share, k));
    auto* remainder = CoinShare::create(amount - share * kFlyingCoins);
    parent->addChild(remainder);
    // Lands 0.1 s after the last coin has arrived; with a last delay of 0.52 s that is 2.12 s
    // after the start.
    remainder->runAction(engine::Sequence::create(
        {engine::DelayTime::create(lastDelay + kRemainderExtra + kCoinFlightSeconds),
         engine::CallFunc::create([remainder] { remainder->land(); }), engine::RemoveSelf::create()}));
}

void CoinCounter::onTouch(engine::ui::Widget* button, engine::ui::TouchEventType type) {
    if (applyColorPress(button, type))
        engine::NotificationCenter::instance().postNotification("show_coins_store");
}
