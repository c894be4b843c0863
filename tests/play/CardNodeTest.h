#pragma once

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "play/CardData.h"
#include "play/CardFactory.h"
#include "play/NodeCard.h"
#include "support/GameTest.h"

// Card nodes made by the factory on a running scene, on the shipped layouts (strict: a missing
// layout or child fails the test).
class CardNodeTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = engine::Scene::create();
        engine::Director::instance().runWithScene(scene);
    }

    // The node for the record, entered and past its first frame, with its sounds forgotten.
    NodeCard* make(CardData record) {
        NodeCard* card = makeCardNode(record);
        card->setCardData(record);
        scene->addChild(card);
        stepFrames(1);
        engine::Audio::instance().clearRecord();
        return card;
    }

    engine::Scene* scene = nullptr;
};
