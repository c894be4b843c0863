#pragma once

#include "flow/FlowDialog.h"

// The out-of-moves offer of a level: extra stock cards for a rewarded video, five once a day or
// three once an attempt. The level scene adds the cards when the video has been watched. Declining
// leads to the confirmation of giving up.
class LayerWatchVideoExtraCards : public FlowDialog {
  public:
    // The day of the year on which the five-card offer was last used; set when its cards are given.
    static constexpr const char* kFiveUsedKey = "add_five_v_d";
    static constexpr int kOfferLevel = 51;

    static LayerWatchVideoExtraCards* create() { return engine::createRef<LayerWatchVideoExtraCards>(); }
    bool init() override;

    static bool canOfferFive();
    static bool canOfferThree();
    // Plays the closing frames and removes the dialog 1/3 s later.
    void close();
    void onButtonTouch(engine::Ref* sender, engine::ui::TouchEventType type) override;

    bool offersFive() const { return offersFive_; }

    // The three-card offer was shown in this attempt; a restart of the level clears it.
    static bool hasShowAdd3;

  private:
    bool offersFive_ = false;
};
