#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"

namespace engine::ui {
class Text;
}

// One place of the tournament list, drawn into a row widget of the list's layout: the place, the
// name, the coin prize of the ten best places, the stars, and the mark of the player's own place.
class ItemTournamentRow : public engine::Node {
  public:
    static ItemTournamentRow* create() { return engine::createRef<ItemTournamentRow>(); }
    // Joins the parent and draws the place index into the row widget.
    void bindWidget(engine::Node* rowWidget, engine::Node* parent, int index);
    void refreshDisplay();

    int index() const { return index_; }
    engine::Node* widget() const { return widget_.get(); }

  private:
    engine::RefPtr<engine::Node> widget_;
    engine::RefPtr<engine::Timeline> timeline_;
    int index_ = 0;
    engine::ui::Text* name_ = nullptr;
    engine::Node* reward_ = nullptr;
    engine::ui::Text* rewardText_ = nullptr;
    engine::ui::Text* stars_ = nullptr;
    engine::Node* marker_ = nullptr;
};
