#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Timeline.h"
#include "engine/ui/Widget.h"
#include "play/GameItem.h"

namespace engine::ui {
class ListView;
}

// One mail of the inbox: a reward that the player claims once. Kinds 1..10 are the tournament's
// prize of that place, paid in coins; any other kind is a GameItem and its amount. The extra field
// belongs to the feature that sent the mail.
struct InboxMail {
    static constexpr int kFirstPlace = 1;
    static constexpr int kLastPlace = 10;

    int kind = 0;
    int amount = 0;
    bool claimed = false;
    int extra = 0;
    bool operator==(const InboxMail&) const = default;

    bool isPlacePrize() const { return kind >= kFirstPlace && kind <= kLastPlace; }
    // What claiming pays.
    GameItem item() const { return isPlacePrize() ? GameItem::Coins : static_cast<GameItem>(kind); }
};

// The inbox: the mails other features send, kept in memory in order of arrival and saved as one
// string setting "inbox_mails" (kind*amount*claimed*extra per mail, all joined by "*"). The popup
// lists them as rows; claiming grants the selected mail's reward. Claiming, removing and the popup's
// buttons post "mail_changed".
class LayerInbox : public engine::Layer {
  public:
    static void addMail(int kind, int amount, int extra);
    static int countUnclaimedMails();
    // Removes the first mail equal to the one at the index; an index outside the list removes nothing.
    static void removeMail(int index);
    // Grants the mail's reward and marks it claimed, in one step; false for an index outside the
    // list, a mail claimed already, or one whose item has no owner yet (it stays unclaimed).
    static bool claimMail(int index);
    static const std::vector<InboxMail>& mails();

    static LayerInbox* create() { return engine::createRef<LayerInbox>(); }
    bool init() override;
    void refreshDisplay();
    void selectMail(int index);
    int selectedIndex() const { return selected_; }

  private:
    void onTouch(engine::Ref* sender, engine::ui::TouchEventType type);
    void rebuildRows();

    engine::Node* panel_ = nullptr;
    engine::ui::ListView* list_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    int selected_ = 0;
    bool closing_ = false;
};
