/*
 * Counts the cloud's turns down on the record and shows what is left. tickCloud answers true on
 * the turn that reaches 0 and false after that; turnSunny is a separate step for the caller.
 */
#include "play/NodeCloudCard.h"

#include "app/UiUtilities.h"
#include "play/CardKinds.h"

namespace {
// The cloud has no slot of its own.
constexpr const char* kCloudLayout = "card_cloud.csb";
}  // namespace

NodeCloudCard::NodeCloudCard() : NodeKindCard(kCloudLayout, CardKind::Cloud) {}

void NodeCloudCard::refreshDisplay() {
    NodeCard::refreshDisplay();
    showCount(record().cloudCount);
}

bool NodeCloudCard::tickCloud() {
    CardData& c = record();
    if (c.cloudCount <= 0)
        return false;
    --c.cloudCount;
    playEffect(c.cloudCount == 0 ? "everyonebl_bos_long" : "everyonebl_ass_transparent");
    refreshDisplay();
    return c.cloudCount == 0;
}

void NodeCloudCard::turnSunny() {
    leaveWithFrames(240, 300, 1);
}
