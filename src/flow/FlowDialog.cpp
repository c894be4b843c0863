#include "flow/FlowDialog.h"

#include "app/Popup.h"
#include "engine/Actions.h"
#include "engine/Timeline.h"

engine::ui::Button* wireTaggedButton(engine::ui::Button* button, int tag,
                                     engine::ui::Widget::TouchCallback handler) {
    if (!button)
        return nullptr;
    button->setTag(tag);
    button->addTouchEventListener(std::move(handler));
    return button;
}

void closeDialogThen(engine::Node* dialog, engine::Timeline* timeline, int from, int to,
                     std::function<void()> then) {
    if (!dialog)
        return;
    if (timeline)
        timeline->gotoFrameAndPlay(from, to, false);
    dialog->runAction(engine::Sequence::create({engine::DelayTime::create(kPopupCloseSeconds),
                                                engine::CallFunc::create([dialog, then = std::move(then)] {
                                                    // The step may replace the scene; the dialog stays alive
                                                    // until it has been removed.
                                                    engine::RefPtr<engine::Node> kept(dialog);
                                                    if (then)
                                                        then();
                                                    dialog->removeFromParent();
                                                })}));
}

engine::Node* addNamedPopup(engine::Node* parent, const std::string& name,
                            const std::function<engine::Node*()>& make, int z) {
    if (!parent)
        return nullptr;
    if (engine::Node* open = parent->getChildByName(name))
        return open;
    engine::Node* popup = make();
    if (popup)
        parent->addChild(popup, z, name);
    return popup;
}
