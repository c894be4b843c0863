#pragma once

namespace engine {

// The colour, depth and stencil bits and the multisampling of the drawing surface; the defaults are
// what the host makes when the game asks for nothing.
struct GLContextAttributes {
    int redBits = 5;
    int greenBits = 6;
    int blueBits = 5;
    int alphaBits = 0;
    int depthBits = 16;
    int stencilBits = 0;
    int multisamplingCount = 0;
    bool operator==(const GLContextAttributes&) const = default;
};

// The game's application object: the one object through which the host hands control to the game.
// The game derives from it and the host drives it: boot() once the process is up, then
// enterBackground() and enterForeground() as the app leaves and comes back. At most one is current;
// the newest one made takes the place.
class Application {
  public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application made last and still alive; null when there is none.
    static Application* current();

    // The host's start: the GL-context hook (before the surface exists), then the launch hook once
    // the surface is ready. The launch hook runs once per object; a second boot only gives its result.
    bool boot();
    bool hasLaunched() const { return launched_; }

    // Called by the host before the drawing surface is made; hands over the attributes it wants.
    virtual void initGLContextAttributes() {}
    // Called by the host once the surface is ready; the game's start-up. False ends the app.
    virtual bool launch() = 0;
    // The app went to the background / came back.
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;

    // The game asks to end the app; the host ends its frame loop when it sees the request.
    void requestQuit() { quitRequested_ = true; }
    bool isQuitRequested() const { return quitRequested_; }

    // What the surface is made with; the host reads it when it makes the surface.
    static void setGLContextAttributes(const GLContextAttributes& attributes);
    static GLContextAttributes glContextAttributes();

  private:
    bool launched_ = false;
    bool launchResult_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
