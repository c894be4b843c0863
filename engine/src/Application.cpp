/*
 * Tracks the most recently constructed application and launches it at most once; surface
 * attributes are shared by all instances.
 */
#include "engine/Application.h"

namespace engine {

namespace {
Application* currentApplication = nullptr;
GLContextAttributes surfaceAttributes;
}  // namespace

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    // Destroying an older instance leaves a newer one current.
    if (currentApplication == this)
        currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

bool Application::boot() {
    if (launched_)
        return launchResult_;
    initGLContextAttributes();
    // Set before launch(), so a nested boot() returns instead of launching again.
    launched_ = true;
    launchResult_ = launch();
    return launchResult_;
}

void Application::setGLContextAttributes(const GLContextAttributes& attributes) {
    surfaceAttributes = attributes;
}

GLContextAttributes Application::glContextAttributes() {
    return surfaceAttributes;
}

}  // namespace engine
