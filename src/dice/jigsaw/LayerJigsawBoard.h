#pragma once

#include <array>

#include "app/FramedPopup.h"
#include "dice/jigsaw/JigsawState.h"
#include "engine/Geometry.h"
#include "flow/GuideSteps.h"

namespace engine {
class Sprite3D;
}
namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The jigsaw board over the home scene: the 16-piece picture, the three milestone chests, the ticket
// bar, the dice and the 3D die with its roll button. A roll is decided and saved at the press with its
// reward pending (JigsawState); the die's turn only shows the face, and the reward popup that follows
// pays it. While a popup of the event lies over the board the die shows as a flat picture.
class LayerJigsawBoard : public FramedPopup {
  public:
    static constexpr int kNameSlot = 1063;
    static constexpr int kCloseTag = 0;
    static constexpr int kHelpTag = 1;
    static constexpr int kShopTag = 2;
    static constexpr int kDiceInfoTag = 3;
    static constexpr int kRollTag = 4;
    static constexpr int kFirstChestTag = 5;
    static constexpr int kPlayTag = 8;
    static constexpr int kChests = 3;
    // The turn that shows each face on top, and the spins a roll adds before it.
    static const std::array<engine::Vec3, 6> endRotations;
    static constexpr engine::Vec3 kRollTurn{2160, 1440, 1440};

    static LayerJigsawBoard* create() { return engine::createRef<LayerJigsawBoard>(); }
    bool init() override;
    ~LayerJigsawBoard() override;

    // The board open on the parent, or null.
    static LayerJigsawBoard* openOn(engine::Node* parent);
    static void show3dDice();
    static void show2dDice();
    static GuideStepCounter guideCounter();

    // Redraws everything from the state.
    void refresh();
    // Shows the piece the claim just set with its pop, then the milestone chest it reached.
    void showNewPiece(int piece);
    bool isRolling() const { return rolling_; }
    // The face rolled last on this screen; -1 before the first roll.
    int rewardIndex() const { return rewardIndex_; }
    engine::Sprite3D* die() const { return die_; }
    engine::ui::Widget* rollButton() const { return rollButton_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void roll();
    void showResult(const JigsawState::Roll& roll);
    void offerPending();
    void showDie(bool threeD);
    void showMilestone(int pieces);
    void popBubble(engine::Node* bubble);
    engine::Node* piece(int i) const;
    engine::Node* chest(int i) const;

    int rewardIndex_ = -1;
    bool rolling_ = false;
    engine::ui::Widget* rollButton_ = nullptr;
    engine::RefPtr<engine::Timeline> rollTimeline_;
    engine::RefPtr<engine::Timeline> diceTimeline_;
    std::array<engine::RefPtr<engine::Timeline>, kChests> chestTimelines_;
    engine::Node* pieces_ = nullptr;
    engine::Node* marks_ = nullptr;
    engine::Node* diceArea_ = nullptr;
    engine::Node* holder_ = nullptr;
    engine::Sprite3D* die_ = nullptr;
    engine::Node* flatDie_ = nullptr;
    engine::ui::Text* diceLabel_ = nullptr;
    engine::ui::Text* ticketLabel_ = nullptr;
    engine::ui::LoadingBar* ticketBar_ = nullptr;
};
