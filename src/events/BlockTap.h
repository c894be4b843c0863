#pragma once

#include <cstddef>
#include <string>
#include <utility>

// The tap that opens one covered block of an event board: the block under the touch's start is
// chosen and the touch's end opens it. With no play left, choosing a block asks for the shop (the
// notification) instead, and nothing opens.
class BlockTap {
  public:
    explicit BlockTap(std::string shopNotification) : shopNotification_(std::move(shopNotification)) {}

    // The touch starts on block `hit` (-1: on none).
    void begin(int hit, bool canPlay);
    // Chooses the block as a touch's start would, without asking about plays (-1: none).
    void choose(int block) { selected_ = block; }
    // The chosen block when it may open now, else -1; the choice is spent either way.
    int end(bool canOpen, std::size_t blocks);

  private:
    std::string shopNotification_;
    int selected_ = -1;
};
