/*
 * Builds the physics scene in which a run is played and the frozen scenes that cover it. init
 * stacks the hud layer over the game layer and takes its gravity from the shared revive record,
 * and openRevive later adds the offer above both. A snapshot draws the run into a texture, puts a
 * layer over that picture in a scene of its own and pushes it on the director, so the run scene
 * waits beneath until the pop.
 */
#include "arcade/run/SceneRun.h"

#include "arcade/run/LayerRunGame.h"
#include "arcade/run/LayerRunPause.h"
#include "arcade/run/LayerRunRevive.h"
#include "arcade/run/RunBodies.h"
#include "engine/Director.h"
#include "engine/Physics.h"
#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

using engine::Scene;

RunReviveState& SceneRun::reviveState() {
    // Built on the first call and kept until the program ends, so the reviving flag can be set
    // before the scene that reads it in init exists.
    static RunReviveState state;
    return state;
}

bool SceneRun::init() {
    if (!SceneShopBase::init())
        return false;
    enablePhysics();
    getPhysicsWorld()->setGravity(reviveState().reviving ? engine::Vec2{} : kRunGravity);
    game_ = LayerRunGame::create();
    if (!game_)
        return false;
    addChild(game_, 0);
    game_->setScene(this);
    LayerRunPause* hud = LayerRunPause::create();
    if (!hud)
        return false;
    addChild(hud, 1);
    return true;
}

// One offer however many deaths are reported before it closes.
void SceneRun::openRevive() {
    if (getChildByName("LayerRunRevive"))
        return;
    if (LayerRunRevive* offer = LayerRunRevive::create())
        addChild(offer, 10, "LayerRunRevive");
}

Scene* SceneRunSnapshot::createScene(engine::RenderTexture* picture, engine::Node* layer) {
    Scene* scene = Scene::create();
    if (!scene || !picture || !layer)
        return nullptr;
    engine::Sprite* frozen = engine::Sprite::createWithTexture(picture->getTexture());
    if (!frozen)
        return nullptr;
    engine::Size visible = engine::Director::instance().getVisibleSize();
    // A sprite is placed by its middle, so half the visible size makes the picture cover the
    // screen.
    frozen->setPosition(visible.width / 2, visible.height / 2);
    frozen->setFlippedY(true);
    frozen->setColor(kGrey);
    scene->addChild(frozen);
    scene->addChild(layer, 0, "Layer");
    return scene;
}

bool SceneRunSnapshot::pushOver(engine::Node* content, engine::Node* layer) {
    if (!content || !layer)
        return false;
    const engine::Size size = engine::Director::instance().getVisibleSize();
    auto* picture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    picture->drawNode(content);
    Scene* frozen = createScene(picture, layer);
    if (!frozen)
        return false;
    engine::Director::instance().pushScene(frozen);
    return true;
}
