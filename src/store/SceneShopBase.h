#pragma once

#include "engine/Ref.h"
#include "engine/Scene.h"

// The base of the main scenes that take purchases (the home scene and the run scene): it holds the
// scene's rewarded-video node, opens the coin store on "show_coins_store" and, once a second, turns
// the stored purchase counters into goods. Derived scenes add neither a second video node nor a
// dispatcher tick of their own.
class SceneShopBase : public engine::Scene {
  public:
    static SceneShopBase* create() { return engine::createRef<SceneShopBase>(); }
    bool init() override;
    ~SceneShopBase() override;

    void onShowCoinStore(engine::Ref* sender);
    void purchaseTick(float dt);

    // One pass over the product groups in their fixed order. In a "first only" group the lowest
    // listed product with a unit waiting is handled; in the others every product with a unit
    // waiting is. Handling takes one unit off the counter and grants the goods in the same step; a
    // product that nothing can grant yet keeps its units and is logged once.
    void dispatchPurchaseComplete();

    // The coin packs' group alone (packs 1..6, first only), with its message box over the scene: for
    // a scene that credits coin packs without being a shop scene (the level scene).
    static void creditCoinPacks(engine::Node* scene);
};
