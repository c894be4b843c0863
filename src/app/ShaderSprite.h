#pragma once

#include "engine/Ref.h"
#include "engine/Shader.h"
#include "engine/Sprite.h"

// A shader effect that draws its sprite in grey scale, with the engine's grey program.
class GreyScaleEffect : public engine::Ref {
  public:
    static GreyScaleEffect* create() { return engine::createRef<GreyScaleEffect>(); }
    // False when the grey program cannot be had.
    bool init();
    engine::GLProgram* program() const { return program_.get(); }

  private:
    engine::RefPtr<engine::GLProgram> program_;
};

// A sprite drawn through one shader effect, which it keeps alive; the grey copies of locked pictures.
class ShaderSprite : public engine::Sprite {
  public:
    static ShaderSprite* create() { return engine::createRef<ShaderSprite>(); }

    // Null takes the effect away.
    void setEffect(GreyScaleEffect* effect);
    GreyScaleEffect* effect() const { return effect_.get(); }

  private:
    engine::RefPtr<GreyScaleEffect> effect_;
};
