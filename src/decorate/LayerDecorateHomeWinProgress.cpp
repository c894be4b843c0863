#include "decorate/LayerDecorateHomeWinProgress.h"

#include <string>

#include "app/FramedPopup.h"
#include "app/LabelText.h"
#include "app/NameTable.h"
#include "decorate/DecorateHomeIcon.h"
#include "decorate/DecorateHomeState.h"
#include "decorate/DecorateScreens.h"
#include "engine/Actions.h"
#include "engine/ui/LoadingBar.h"

namespace {
using State = DecorateHomeState;
using decorate::find;

constexpr int kLayoutSlot = 151;
constexpr int kOpenTo = 275;
constexpr float kStartDelay = 0.5f;
constexpr float kFillSeconds = 1;
}  // namespace

bool LayerDecorateHomeWinProgress::init() {
    const std::string panel = nameFromTable(153) + "/";
    const Parts parts{panel + nameFromTable(88), panel + nameFromTable(84), panel + nameFromTable(86),
                      panel + nameFromTable(91) + "/" + nameFromTable(92)};
    if (!initPanel(nameFromTable(kLayoutSlot), kOpenTo, parts))
        return false;
    decorate::setTableText(find(root(), panel + nameFromTable(82)), 79);
    badge_ = find(root(), parts.badge);
    progress_ = find(root(), parts.progress);
    auto* bar = engine::findChild<engine::ui::LoadingBar>(root(), parts.bar);
    engine::Node* pointer = find(root(), parts.marker);
    show(State::affordableOpens());
    if (bar)
        bar->setPercent(0);
    if (pointer)
        pointer->setPositionX(0);
    // Credited as the row is built, once: the counter is taken.
    State::addTickets(NodeDecorateHomeReceive::takeCount());
    const PlaysAffordable after = State::affordableOpens();
    const float percent =
        static_cast<float>(after.left) / static_cast<float>(after.nextCost > 0 ? after.nextCost : 1) * 100;
    if (percent <= 0)
        return true;
    if (bar)
        bar->runAction(engine::Sequence::create({engine::DelayTime::create(kStartDelay),
                                                 engine::ProgressFromTo::create(kFillSeconds, 0, percent)}));
    engine::RefPtr<LayerDecorateHomeWinProgress> self(this);
    const float x = percent / 100 * kMarkerSpan;
    auto* update = engine::CallFunc::create([self, after] { self->show(after); });
    if (pointer)
        pointer->runAction(engine::Sequence::create(
            {engine::DelayTime::create(kStartDelay),
             engine::MoveTo::create(kFillSeconds, {x, pointer->getPositionY()}), update}));
    else
        runAction(engine::Sequence::create({engine::DelayTime::create(kStartDelay + kFillSeconds), update}));
    return true;
}

void LayerDecorateHomeWinProgress::show(const PlaysAffordable& opens) {
    showIf(badge_, State::tickets() >= State::ticketCost());
    setLabelText(find(badge_, "Text"), std::to_string(opens.plays));
    setLabelText(progress_, std::to_string(opens.left) + "/" + std::to_string(opens.nextCost));
}
