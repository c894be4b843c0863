#pragma once

#include "app/FramedPopup.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Timeline.h"

namespace engine::ui {
class LoadingBar;
class Text;
}  // namespace engine::ui

// The task cell of the Asia journey's screens: the task's progress, an expired look, and a bubble
// when the task can be claimed (at most once a minute). A tap opens the task list.
class ItemAsiaJourneyTask : public engine::Node {
  public:
    static constexpr const char* kName = "AsiaJourneyTaskIcon";
    static constexpr int kBubbleGap = 61;

    static ItemAsiaJourneyTask* create() { return engine::createRef<ItemAsiaJourneyTask>(); }
    ~ItemAsiaJourneyTask() override;

    // Binds the cell to the layout node and joins the layer that holds it; once.
    void bindWidget(engine::Node* node, engine::Node* parent);
    void refresh();

    engine::Timeline* timeline() const { return timeline_.get(); }
    engine::Node* bubble() const { return bubble_; }
    engine::ui::Text* countText() const { return count_; }

  private:
    void onTouch(engine::ui::TouchEventType type);

    engine::RefPtr<engine::Node> node_;
    engine::Node* holder_ = nullptr;
    engine::RefPtr<engine::Timeline> timeline_;
    engine::ui::Widget* button_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::Node* expiredMark_ = nullptr;
    engine::ui::Text* expiredText_ = nullptr;
    engine::Node* bubble_ = nullptr;
    engine::ui::Text* bubbleText_ = nullptr;
    int lastBubbleTime_ = 0;
};

// The task list: the task, its progress and reward, the bonus of the run's first three claims, and
// the claim. A claim pays, counts and draws the next task at once; an expired task is replaced
// unclaimed as the list opens.
class LayerAsiaJourneyTaskList : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerAsiaJourneyTask";

    static LayerAsiaJourneyTaskList* create() { return engine::createRef<LayerAsiaJourneyTaskList>(); }
    bool init() override;
    void refresh();

    engine::Node* claimButton() const { return claim_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void claim(engine::ui::Widget* button);

    engine::Node* panel_ = nullptr;
    engine::ui::Text* description_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::Node* bonus_[3] = {nullptr, nullptr, nullptr};
    engine::ui::Text* ordinal_ = nullptr;
    engine::ui::Widget* claim_ = nullptr;
    engine::Node* diceReward_ = nullptr;
    engine::Node* bonusReward_ = nullptr;
};

// The notice that the task ran out; the next task was drawn before it opened.
class LayerAsiaJourneyTaskExpired : public FramedPopup {
  public:
    static constexpr const char* kName = "LayerAsiaJourneyTaskExpired";

    static LayerAsiaJourneyTaskExpired* create() { return engine::createRef<LayerAsiaJourneyTaskExpired>(); }
    bool init() override;

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
};
