#pragma once

// The stars (0..3) of the level just won, for an event panel of the level-won dialog that credits
// them as tickets. Each panel keeps its own mark of the win it credited last: the stars come out once
// per won level, so a dialog built again for the same win credits nothing.
class WonLevelStars {
  public:
    WonLevelStars();
    int take();

  private:
    int creditedWin_ = 0;
};
