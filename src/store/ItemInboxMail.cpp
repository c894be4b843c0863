/*
 * Builds one row from its layout, redraws it from a mail on request and passes a press on to the
 * owning popup by index. init has to succeed first, as it sets the owner and the row node the
 * other methods work on. The row keeps no copy of the mail, so a change to a mail shows only after
 * another refreshDisplay.
 */
#include "store/ItemInboxMail.h"

#include <string>

#include "app/LabelText.h"
#include "app/LocalText.h"
#include "app/PressStyle.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {
constexpr const char* kLayout = "inbox_mail.csb";
}  // namespace

bool ItemInboxMail::init(LayerInbox* owner, int index) {
    // Without an owner no layout is loaded and init fails, which lets onTouch use owner_
    // unchecked.
    engine::Node* root = owner ? engine::LayoutLoader::instance().createNode(kLayout) : nullptr;
    if (!root)
        return false;
    owner_ = owner;
    index_ = index;
    addChild(root);
    setContentSize(root->getContentSize());
    row_ = engine::findChild<engine::ui::Button>(root, "row");
    if (row_)
        row_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    return true;
}

void ItemInboxMail::refreshDisplay(const InboxMail& mail, bool selected) {
    // A place prize goes through formatThousands; another mail with amount 3 reads "x3".
    const std::string amount =
        mail.isPlacePrize() ? LocalText::formatThousands(mail.amount) : "x" + std::to_string(mail.amount);
    setLabelText(engine::findChild<engine::ui::Text>(row_, "amount"), amount);
    if (auto* place = engine::findChild<engine::ui::Text>(row_, "place")) {
        place->setVisible(mail.isPlacePrize());
        setLabelText(place, std::to_string(mail.kind));
    }
    if (auto* mark = engine::findChild<engine::Node>(row_, "claimed_mark"))
        mark->setVisible(mail.claimed);
    if (auto* mark = engine::findChild<engine::Node>(row_, "selected_mark"))
        mark->setVisible(selected);
}

void ItemInboxMail::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (!applyPressStyle(dynamic_cast<engine::Node*>(sender), type))
        return;
    playEffect(kSoundButton);
    owner_->selectMail(index_);
}
