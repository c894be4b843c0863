/*
 * Takes the shared grey program from the engine's shader cache and has a sprite drawn with it by
 * passing on the program's name.
 */
#include "app/ShaderSprite.h"

bool GreyScaleEffect::init() {
    program_ = engine::ShaderCache::instance().getProgram(engine::ShaderCache::kGrey);
    return static_cast<bool>(program_);
}

void ShaderSprite::setEffect(GreyScaleEffect* effect) {
    effect_ = effect;
    engine::Sprite::setEffect(effect && effect->program() ? effect->program()->getName() : "");
}
