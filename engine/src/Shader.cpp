/*
 * Keeps shader programs by name in one shared cache, which holds just the built-in kGrey program
 * at first and again after a reset. Lookups hand out a pointer the cache still owns, or null for
 * an unknown name.
 */
#include "engine/Shader.h"

#include "engine/FileUtils.h"

namespace engine {

GLProgram* GLProgram::createWithFile(const std::string& name, const std::string& fragmentFile) {
    return createWithSource(name, FileUtils::instance().readText(fragmentFile));
}

bool GLProgram::init(const std::string& name, const std::string& fragmentSource) {
    name_ = name;
    fragmentSource_ = fragmentSource;
    return !fragmentSource.empty();
}

ShaderCache& ShaderCache::instance() {
    static ShaderCache cache;
    return cache;
}

ShaderCache::ShaderCache() {
    reset();
}

void ShaderCache::addProgram(GLProgram* program) {
    // Null is ignored, and a program whose name is already stored replaces the earlier one.
    if (program)
        programs_[program->getName()] = program;
}

GLProgram* ShaderCache::getProgram(const std::string& name) const {
    auto it = programs_.find(name);
    return it == programs_.end() ? nullptr : it->second.get();
}

void ShaderCache::reset() {
    programs_.clear();
    addProgram(GLProgram::createWithSource(
        kGrey, "gl_FragColor = vec4(vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114))), c.a);"));
}

}  // namespace engine
