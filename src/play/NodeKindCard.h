#pragma once

#include <optional>
#include <string>

#include "play/NodeCard.h"

namespace engine {
class FiniteTimeAction;
}

// A special card of one kind: its own layout, shown at frame 0 with its touch widget wired; it turns
// face up once its desk is dealt when nothing lies on it. A kind the record may name otherwise
// (a gift, a tumbler) is fixed by the class.
class NodeKindCard : public NodeCard {
  public:
    void buildVisuals() override;
    void setCardData(const CardData& record) override;
    void afterDeal() override;

  protected:
    explicit NodeKindCard(std::string layoutFile, std::optional<int> kind = std::nullopt)
        : layoutFile_(std::move(layoutFile)), kind_(kind) {}
    // A child of the card's layout, by name.
    engine::Node* part(const std::string& name) const;
    // The face widget of the card's layout.
    engine::Node* face() const;
    // The card rises to the centre of the table, larger and straight, in 0.5 s.
    engine::FiniteTimeAction* rise() const;
    // The rise, then the face gives one small jolt.
    void erupt();
    // The face fades out over the time, then the card leaves its parent.
    void fadeAndGo(float seconds);
    // The card leaves its parent that long from now.
    void goAfter(float seconds);
    // The card's timeline plays the frames once while the card fades away over the time.
    void leaveWithFrames(int from, int to, float seconds);
    // The counter label of the layout ("count") shows n.
    void showCount(int n) const;

  private:
    std::string layoutFile_;
    std::optional<int> kind_;
};
