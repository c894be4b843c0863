#pragma once

#include "app/FramedPopup.h"

// The piggy bank: for a period of six days each won level drops coins into a bank that the player
// cannot spend; from 40000 coins the bank can be bought, and its coins are paid the moment the
// purchase is taken. After a period the offer rests six days before the next one starts afresh. The
// static operations are the bank's rules over its saved values; the layer is the offer's popup.
class LayerPiggyBank : public FramedPopup {
  public:
    static constexpr int fullCoinsCount = 65000;
    static constexpr int kBuyableCoins = 40000;
    static constexpr int kPeriodSeconds = 518400;
    static constexpr int kLastDaySeconds = 86399;
    static constexpr int kFirstLevel = 25;
    static constexpr int kProduct = 18;
    static constexpr int kNameSlot = 1053;

    // Seconds left of the period, -1 while resting or below level 25. A read may start a new period.
    static int secondsLeft();
    // The bank's coins, at most 65000.
    static int coins();
    // Adds to the bank (never below 0); the saved value may pass 65000 by one drop.
    static void addCoins(int n);
    static bool isBought();
    static void setBought();
    static bool canAutoShow();
    static void markShown();
    // After a won level: the bank runs, is not full and not bought, so a drop is due.
    static bool isDropDue();
    // The purchase of the bank: marks it bought and pays its coins into the wallet, in one step; the
    // coins paid.
    static int payOut();

    static LayerPiggyBank* create() { return engine::createRef<LayerPiggyBank>(); }
    bool init() override;
    void refreshDisplay();

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void refreshCountdown();

    engine::Node* panel_ = nullptr;
};
