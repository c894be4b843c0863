#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/FramedPopup.h"

class LayerMultiReward;
namespace engine::ui {
class ScrollView;
}

// The merge boss: a season-long track of 25 tiers reached by the season's boss drops. Every tier has
// a free reward (some none) and a pass reward; the pass (product 96) is bought once a season. The
// static operations are the track's rules over the merge config slots 119..122; the layer shows it.
class LayerMergeBoss : public FramedPopup {
  public:
    static constexpr int kTiers = 25;
    static constexpr int kProduct = 96;
    static constexpr int kNameSlot = 1205;

    static constexpr std::array<int, kTiers> dropsNeeded = {10,  20,  30,  40,  50,  70,  90,  110, 125,
                                                            140, 155, 170, 185, 200, 220, 240, 260, 280,
                                                            300, 320, 340, 360, 390, 420, 450};
    // GameItem per tier; -1 (count 0) where the free side has nothing.
    static constexpr std::array<int, kTiers> noramlRewards = {
        45, -1, 11, -1, 38, -1, 11, -1, 42, -1, 11, -1, 49, -1, 11, -1, 38, -1, 11, -1, 43, -1, 11, -1, 45};
    static constexpr std::array<int, kTiers> noramlRewardsCount = {
        3, 0, 3000, 0, 1, 0, 3000, 0, 1, 0, 3000, 0, 1, 0, 3000, 0, 1, 0, 3000, 0, 1, 0, 3000, 0, 3};
    static constexpr std::array<int, kTiers> vipRewards = {47, 46, 11, 45, 39, 45, 11, 35, 43, 45, 11, 35, 46,
                                                           45, 11, 45, 39, 45, 11, 35, 43, 45, 11, 45, 47};
    static constexpr std::array<int, kTiers> vipRewardsCount = {
        1, 1, 10000, 1, 1, 1, 10000, 1, 1, 1, 10000, 1, 1, 1, 10000, 1, 1, 1, 10000, 1, 1, 1, 10000, 1, 1};

    // Tiers whose need the season's drops meet, 0..25.
    static int reachedTiers();
    // Free rewards to pay, or pass rewards to pay with the pass owned.
    static bool hasClaimableReward();
    // With anyPass, pass rewards count whether the pass is owned or not.
    static bool hasPendingReward(bool anyPass);
    static int claimableCount();
    static bool isVip();
    // The pass of this season is owned (the purchase of product 96).
    static void setVip();
    // Grants every reached reward not yet paid and moves the claim marks, in one step; the popup,
    // when given, is told each grant so that it can show it. True when anything was granted.
    static bool claimAll(LayerMultiReward* popup);

    static LayerMergeBoss* create() { return engine::createRef<LayerMergeBoss>(); }
    bool init() override;
    void refresh();

  private:
    struct Tier {
        engine::Node* cell = nullptr;
        engine::Timeline* timeline = nullptr;
        engine::Node* body = nullptr;
        engine::Node* freeHolder = nullptr;
        engine::Node* vipHolder = nullptr;
    };

    void onButton(engine::ui::Widget* widget, int tag) override;
    void buildTier(int tier);
    void refreshTier(int tier, int reached, int freeMark, int vipMark, bool vip);
    void tick();
    void claim();
    void openBeside(const std::string& name, const std::function<engine::Node*()>& make);

    engine::Node* panel_ = nullptr;
    engine::ui::ScrollView* list_ = nullptr;
    std::array<Tier, kTiers> tiers_{};
};
