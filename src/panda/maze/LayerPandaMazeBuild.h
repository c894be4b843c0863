#pragma once

#include <array>
#include <vector>

#include "app/FramedPopup.h"
#include "flow/LayerGuide.h"
#include "panda/maze/PandaMazeRewards.h"

namespace engine::ui {
class Text;
}

// The build shop: build points buy the thirty pieces of a picture, one after the other. A build and
// everything it reaches (a gift, the grand prize of the last piece) is decided and paid in the tap;
// the pieces, the chest and the popups after it only show it.
class LayerPandaMazeBuild : public FramedPopup, public GuidedScreen {
  public:
    static constexpr int kNameSlot = 1752;
    // The builds done as the shop shows them: the last build stays shown until the chain after it
    // has run, while the saved track may already have started again.
    static inline int buildIndex = 0;

    static LayerPandaMazeBuild* create() { return engine::createRef<LayerPandaMazeBuild>(); }
    static LayerPandaMazeBuild* find(engine::Node* sibling);
    bool init() override;

    void refreshDisplay();
    void refreshGift();
    void closeLayer();
    void tryShowGuide();
    void continueGuide(int /*tag*/) override { tryShowGuide(); }
    // Reads the builds done from the state again.
    void rereadBuilds();
    bool isReady() const { return ready_; }

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    void buildNext(const PandaMazeRewards::BuildResult& result);
    void onParticlesLanded(const PandaMazeRewards::BuildResult& result);

    bool ready_ = false;
    engine::Node* area_ = nullptr;
    engine::Node* spot_ = nullptr;
    engine::RefPtr<engine::Timeline> spotTimeline_;
    engine::ui::Text* costLabel_ = nullptr;
    engine::ui::Widget* close_ = nullptr;
    std::array<engine::Node*, 30> items_{};
    std::array<engine::RefPtr<engine::Timeline>, 30> itemTimelines_{};
    std::array<engine::Node*, 6> gifts_{};
    engine::ui::Text* giftLabel_ = nullptr;
    engine::ui::Text* buildsLabel_ = nullptr;
    engine::ui::Text* pointsLabel_ = nullptr;
    engine::ui::Widget* overlay_ = nullptr;
    engine::Node* hand_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::RefPtr<engine::Timeline> hintTimeline_;
};

// The chain of popups after a milestone build: the chest, the gift, and after the last build the
// notice, the grand prize and the closing notice. Each is made by the one before, with the build.
class LayerPandaMazeChestRewardBox : public engine::Layer {
  public:
    static constexpr const char* kChildName = "LayerPandaMazeChestRewardBox";
    static LayerPandaMazeChestRewardBox* create(const PandaMazeRewards::BuildResult& build) {
        return engine::createRef<LayerPandaMazeChestRewardBox>(build);
    }
    using engine::Layer::init;
    bool init(const PandaMazeRewards::BuildResult& build);

  private:
    engine::RefPtr<engine::Timeline> timeline_;
};

class LayerPandaMazeBuildComplete : public FramedPopup {
  public:
    static constexpr const char* kChildName = "LayerPandaMazeBuildComplete";
    static LayerPandaMazeBuildComplete* create(const PandaMazeRewards::BuildResult& build) {
        return engine::createRef<LayerPandaMazeBuildComplete>(build);
    }
    using FramedPopup::init;
    bool init(const PandaMazeRewards::BuildResult& build);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    PandaMazeRewards::BuildResult build_;
    std::vector<engine::Node*> tools_;
};

// The notices after the last build: its picture, its grand prize (already paid) and the end.
class LayerPandaMazeBuildNotice : public FramedPopup {
  public:
    enum class Kind { FoundAll, GrandPrize, Finished };
    static LayerPandaMazeBuildNotice* create(Kind kind) {
        return engine::createRef<LayerPandaMazeBuildNotice>(kind);
    }
    using FramedPopup::init;
    bool init(Kind kind);
    static const char* childName(Kind kind);

  private:
    void onButton(engine::ui::Widget* widget, int tag) override;
    Kind kind_ = Kind::FoundAll;
};
