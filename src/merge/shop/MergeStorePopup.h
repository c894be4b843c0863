#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/FramedPopup.h"
#include "engine/Geometry.h"

// What the merge stores sell through the Java side: three chest-and-coin packs (the last one only
// in the discount window) and three ruby packs.
inline constexpr int kMergePackProduct = 23;
inline constexpr int kMergeBigPackProduct = 24;
inline constexpr int kMergeDiscountPackProduct = 25;
inline constexpr int kMergeRubyPackProduct = 97;
inline constexpr int kMergeRubyPacks = 3;

// The merge stores of the two season variants: a merge chest for 4000 coins, packs sold through the
// Java side, a pack offered only while the day-long discount window runs, and information tips. The
// window ("merge_store_disconut") is one for both stores. Each variant's store describes its layout;
// the behaviour is this one.
class MergeStorePopup : public FramedPopup {
  public:
    static constexpr int kChestPrice = 4000;
    static constexpr int kWindowSeconds = 86400;
    static constexpr const char* kWindowKey = "merge_store_disconut";
    // The texts of the tips on the chest and the two packs.
    static constexpr int kFirstTipText = 417;

    // Seconds left of the discount window, 0 in the day-long pause after one; starts a new window
    // when none ran for a day (or the stored end lies more than a day ahead).
    static int discountSecondsLeft();

    void refresh();
    void tick(float dt);

  protected:
    enum class Action { Close, Chest, Product, Tip };
    struct Button {
        std::string path;  // below the layout root
        int tag = 0;
        Action action = Action::Close;
        int value = 0;  // the product, or the tip's text id
    };
    struct ChestFlight {
        std::string holderPath;
        engine::Vec2 targetOnLabel;
        float seconds = 0;
        float height = 0;
        float lastShrinkSeconds = 0;
        bool arrivalEffect = false;
    };
    struct Spec {
        int layoutSlot = 0;
        int openTo = 0;
        std::vector<Button> buttons;
        ChestFlight flight;
    };

    bool initStore(const Spec& spec);

  private:
    void onButton(engine::ui::Widget* button, int tag) override;
    void buyChest();
    void flyChest();
    void showTip(engine::ui::Widget* button, int textId);

    std::map<int, Button> buttons_;
    ChestFlight flight_;
    engine::Node* chestLabel_ = nullptr;
    engine::Node* countdown_ = nullptr;
    engine::Node* discountOnly_ = nullptr;
    engine::Node* afterDiscount_ = nullptr;
    engine::Node* discountButton_ = nullptr;
};
