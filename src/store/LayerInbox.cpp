/*
 * Holds the inbox in one file-level list that the static functions and the popup share, and
 * mirrors it to a single string setting. The static functions load the list first if it is empty,
 * and adding, removing or claiming a mail writes the whole list back. The popup builds a row for
 * each mail, remembers the selected index and passes button taps on to the static claim and remove
 * functions. Claiming only needs the rows refreshed, while removing shifts the indexes and so
 * needs them rebuilt.
 */
#include "store/LayerInbox.h"

#include <algorithm>
#include <string>

#include "app/Popup.h"
#include "app/PressStyle.h"
#include "app/ProcessState.h"
#include "app/Settings.h"
#include "app/UiUtilities.h"
#include "engine/LayoutLoader.h"
#include "engine/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "play/InventoryManager.h"
#include "store/ItemInboxMail.h"

namespace {
constexpr const char* kKey = "inbox_mails";
constexpr const char* kChanged = "mail_changed";
constexpr const char* kLayout = "inbox.csb";
constexpr size_t kFieldsPerMail = 4;
constexpr int kOpenTo = 20;

// init() sets no tags, so these numbers have to match the tags the layout gives its buttons.
enum Tag { kCloseTag = 0, kClaimTag = 1, kRemoveTag = 2 };

std::vector<InboxMail> mailList;
// The constant exists only for the registration that runs while it is initialised. After a reset
// the list is empty, so the next access reads the setting again.
[[maybe_unused]] const bool registered = ProcessState::registerReset([] { mailList.clear(); });

// Four numbers a mail; a damaged list loses only its trailing partial mail, and a cell that is not
// a number reads 0.
void loadMails() {
    const std::vector<int> values = getWholeIntListSetting(kKey, 0);
    mailList.clear();
    // Nine saved values give two mails: i = 0 and i = 4 fit, but at i = 8 the sum 12 is past the
    // end and the ninth value is dropped.
    for (size_t i = 0; i + kFieldsPerMail <= values.size(); i += kFieldsPerMail)
        mailList.push_back({values[i], values[i + 1], values[i + 2] != 0, values[i + 3]});
}

void saveMails() {
    std::vector<int> values;
    values.reserve(mailList.size() * kFieldsPerMail);
    for (const InboxMail& mail : mailList)
        values.insert(values.end(), {mail.kind, mail.amount, mail.claimed ? 1 : 0, mail.extra});
    setStringSetting(kKey, joinIntList(values));
}

// Empty doubles as "not loaded yet", so an inbox without mails reads the setting again on each
// call.
void loadWhenEmpty() {
    if (mailList.empty())
        loadMails();
}

bool inRange(int index) {
    return index >= 0 && static_cast<size_t>(index) < mailList.size();
}

void postChanged() {
    engine::NotificationCenter::instance().postNotification(kChanged);
}
}  // namespace

void LayerInbox::addMail(int kind, int amount, int extra) {
    // Loading must come before the push. A mail pushed onto an unloaded list would make it
    // non-empty, the saved mails would no longer be read, and saveMails() would overwrite them.
    loadWhenEmpty();
    mailList.push_back({kind, amount, false, extra});
    saveMails();
}

int LayerInbox::countUnclaimedMails() {
    loadWhenEmpty();
    return static_cast<int>(
        std::count_if(mailList.begin(), mailList.end(), [](const InboxMail& mail) { return !mail.claimed; }));
}

void LayerInbox::removeMail(int index) {
    loadWhenEmpty();
    if (!inRange(index))
        return;
    // The search compares all four fields. With mails A, B, A and index 2 the first A goes,
    // leaving B, A. It always finds a match, since the mail at the index equals itself.
    mailList.erase(std::find(mailList.begin(), mailList.end(), mailList[static_cast<size_t>(index)]));
    saveMails();
    postChanged();
}

bool LayerInbox::claimMail(int index) {
    loadWhenEmpty();
    if (!inRange(index) || mailList[static_cast<size_t>(index)].claimed)
        return false;
    InboxMail& mail = mailList[static_cast<size_t>(index)];
    // A mail whose item belongs to a game not built yet waits for it.
    if (!InventoryManager::canReachOwner(mail.item()))
        return false;
    // The mark is set and saved before the grant, so anything that asks about this mail while the
    // reward is being granted already finds it claimed.
    mail.claimed = true;
    saveMails();
    InventoryManager::grantReward(mail.item(), mail.amount);
    postChanged();
    return true;
}

// The reference is to the live list, so adding or removing a mail can invalidate references to its
// elements.
const std::vector<InboxMail>& LayerInbox::mails() {
    loadWhenEmpty();
    return mailList;
}

bool LayerInbox::init() {
    if (!engine::Layer::init())
        return false;
    const PopupLayout popup = openPopupLayout(this, kLayout, kOpenTo);
    if (!popup.root)
        return false;
    timeline_ = popup.timeline;
    addBlockingBackdrop(popup.root, "backdrop");
    panel_ = engine::findChild<engine::Node>(popup.root, "panel");
    list_ = engine::findChild<engine::ui::ListView>(panel_, "list");
    // The three buttons share one handler, which tells them apart by tag.
    for (const char* name : {"close_button", "claim_button", "remove_button"})
        if (auto* button = engine::findChild<engine::ui::Button>(panel_, name))
            button->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::TouchEventType type) { onTouch(sender, type); });
    rebuildRows();
    return true;
}

// Each row is created for a fixed index, so a change in the number of mails calls for new rows.
void LayerInbox::rebuildRows() {
    if (!list_)
        return;
    list_->removeAllItems();
    for (size_t i = 0; i < mails().size(); ++i)
        if (auto* row = ItemInboxMail::create(this, static_cast<int>(i)))
            list_->pushBackCustomItem(row);
    refreshDisplay();
}

void LayerInbox::refreshDisplay() {
    const std::vector<InboxMail>& all = mails();
    // Removing the last of three mails while it is selected leaves two, and the selection moves
    // from 2 to 1. For an empty list the inner max keeps the upper bound at 0, because clamp needs
    // a bound not below the lower one.
    selected_ = std::clamp(selected_, 0, std::max(0, static_cast<int>(all.size()) - 1));
    if (list_)
        for (size_t i = 0; i < all.size(); ++i)
            if (auto* row = dynamic_cast<ItemInboxMail*>(list_->getItem(i)))
                row->refreshDisplay(all[i], static_cast<int>(i) == selected_);
    const bool any = !all.empty();
    // Testing for an empty list first keeps the index from reaching into it. The two buttons
    // exclude each other: an unclaimed mail can be claimed, and only a claimed one removed.
    const bool claimed = any && all[static_cast<size_t>(selected_)].claimed;
    if (auto* claim = engine::findChild<engine::ui::Button>(panel_, "claim_button"))
        claim->setEnabled(any && !claimed);
    if (auto* remove = engine::findChild<engine::ui::Button>(panel_, "remove_button"))
        remove->setEnabled(claimed);
    if (auto* empty = engine::findChild<engine::Node>(panel_, "empty_text"))
        empty->setVisible(!any);
}

// Takes the index unchecked; refreshDisplay() brings it into range before it is used.
void LayerInbox::selectMail(int index) {
    selected_ = index;
    refreshDisplay();
}

void LayerInbox::onTouch(engine::Ref* sender, engine::ui::TouchEventType type) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Once closing has begun, further taps do nothing, so the popup cannot be closed twice or
    // claim a mail on its way out.
    if (!applyPressStyle(button, type) || closing_)
        return;
    switch (button->getTag()) {
        case kCloseTag:
            closing_ = true;
            playEffect(kSoundPopupClose);
            closePopup(this, timeline_.get());
            postChanged();
            return;
        case kClaimTag:
            playEffect(kSoundButton);
            if (claimMail(selected_))
                refreshDisplay();
            return;
        case kRemoveTag:
            playEffect(kSoundButton);
            removeMail(selected_);
            rebuildRows();
            return;
    }
}
