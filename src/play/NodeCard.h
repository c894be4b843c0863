#pragma once

#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "play/CardData.h"

namespace engine {
class Sprite;
}

class LayerGameTable;

// The animated ranges of a card's timeline, each played once.
enum class CardAnimation : int {
    TurnFaceUp = 0,    // 0 -> 20
    TurnFaceDown = 1,  // 30 -> 50
    Deal = 2,          // 51 -> 70
    BackToStock = 3,   // 74 -> 93
    NewStock = 4,      // 145 -> 170
    StockBonus = 5,    // 200 -> 230
};

// Where a card came from: its pile decides what a tap on it does and whether undo can take it back.
enum class CardOrigin : int {
    Table = 0,
    Stock = 1,
    Booster = 2,  // put on the open pile by a booster; never taken back
};

// True when both ranks are 0..12 and differ by one, king and ace joining.
bool isAdjacentRank(int a, int b);

// The node of one card on the table or in the stock. It keeps its own copy of the card's record,
// shows the record's counters as overlays on its face, counts them down when the table says a turn
// has passed, and turns a touch into a tap on the table. It decides no rule.
class NodeCard : public engine::Node {
  public:
    static NodeCard* create() { return engine::createRef<NodeCard>(); }
    ~NodeCard() override;
    bool init() override;

    // Makes the card's layout; a kind's class does it, the base has none.
    virtual void buildVisuals() {}
    // Copies the record and refreshes.
    virtual void setCardData(const CardData& record);
    // Brings the overlays in line with the counters.
    virtual void refreshDisplay();
    // Rank and suit; a card whose rank shifts keeps its suit.
    virtual void setFace(int rank, int suit);
    // Called on every table card once its desk has been dealt.
    virtual void afterDeal() {}

    // A still frame (ShowType value); other values change nothing.
    void show(int showType);
    // Plays one CardAnimation value's range once; other values do nothing.
    void playAnimation(int animation);

    // One turn of a counter. The robot and the snowflake answer whether their rule now acts.
    void tickSandglass();
    bool tickSnowflake();
    bool tickRobot();
    void removeLeaf();
    void removeTopTwo();
    void removeRobot();
    void flipFaces();

    // Face pictures from the sprite sheets.
    static void setSuitSprite(engine::Sprite* sprite, int suit);
    static void setRankSprite(engine::Sprite* sprite, int suit, int rank);

    CardData& record() { return card_; }
    const CardData& record() const { return card_; }
    // The record's covering ids as dealt; the live list in the record shrinks as cards leave.
    const std::vector<int>& coveredByAtStart() const { return coveredByAtStart_; }
    bool isUncovered() const { return card_.coveredBy.empty(); }
    // Kind 0..3, an ordinary rank and no counter of any special rule.
    bool isPlainCard() const;

    CardOrigin origin = CardOrigin::Table;
    // Whether the stock may move the card when it lays its cards out again.
    bool restsInPile = true;
    // The card carries a key that opens the next desk.
    bool opensNextDesk = false;
    // Which face of a two-face card shows.
    bool facesFlipped = false;
    // The first robot count; the robot restarts from it.
    int robotStart = 0;
    // Place in the desk's file order, where undo puts the card back.
    int tableIndex = 0;

    // The card's touch widget; disabled while the card flies.
    engine::ui::Widget* touchWidget() const { return button_.get(); }
    void setTouchable(bool touchable);
    engine::Node* layoutRoot() const { return root_.get(); }
    engine::Timeline* timeline() const { return timeline_.get(); }
    // The table the card lies on, or the table shown now.
    LayerGameTable* tableLayer() const;

  protected:
    // Loads the layout file as the card's face, still at frame 0, and wires its touch widget.
    void loadCardLayout(const std::string& file);
    // Where overlays on the face go.
    engine::Node* faceContainer() const;

    // A counter's picture on the card: a layout with its timeline, kept until removed.
    struct Overlay {
        engine::RefPtr<engine::Node> node;
        engine::RefPtr<engine::Timeline> timeline;
        explicit operator bool() const { return static_cast<bool>(node); }
        void remove();
    };
    // The layout of the slot under the parent, its timeline still at frame 0; empty without a parent.
    Overlay makeOverlay(int layoutSlot, engine::Node* parent, const std::string& name, engine::Vec2 position,
                        int z = 0);
    void fadeOutAndRemove(Overlay& overlay);

  private:
    void onTouch(int touchType);
    void refreshSandglass();
    void refreshSnowflake();
    void refreshTopTwo();
    void refreshTimer();
    void refreshLeaves();
    void refreshTwoFaces();
    void refreshRobot();
    void takeFace(int face);
    void showLeafMarks() const;

    CardData card_;
    std::vector<int> coveredByAtStart_;
    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::RefPtr<engine::ui::Widget> button_;
    Overlay sandglass_, snowflake_, topTwo_, timer_, leaves_, twoFaces_, robot_;
};
