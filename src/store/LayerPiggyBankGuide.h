#pragma once

#include <functional>

#include "app/FramedPopup.h"

// Shown after a won level while the piggy bank runs: it drops 3000 to 3999 coins into the bank at
// once and counts them in, then hands over to the level's win dialog. The first time it waits for a
// tap on its explanation.
class LayerPiggyBankGuide : public FramedPopup {
  public:
    using Finish = std::function<void()>;

    static LayerPiggyBankGuide* create(Finish finish) {
        return engine::createRef<LayerPiggyBankGuide>(std::move(finish));
    }
    using FramedPopup::init;
    bool init(Finish finish);

    int gain() const { return gain_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void showBubble();
    void countDown(float firstDelay, bool firstSound);
    void finishAfter(float seconds);

    Finish finish_;
    int gain_ = 0;
    engine::Node* bubble_ = nullptr;
    engine::ui::Widget* backdrop_ = nullptr;
    engine::Node* gainText_ = nullptr;
};
