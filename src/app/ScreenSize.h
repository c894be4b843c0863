#pragma once

// The visible screen size in design units, cut to whole units, recorded once at start-up for the
// screens that lay themselves out by it.
class ScreenSize {
  public:
    static void init();

    static int sw;
    static int sh;
};
