#pragma once

#include <string>

#include "platform/GameNatives.h"

// The library's native methods, called by the Java side, possibly on another thread: they only set
// atomic flags or add to a stored counter in one atomic step; the rendering thread acts on them later.
void sendVideoWatched();
void sendVideoStatus(int status);  // 1: a video is ready; anything else: none is
void sendOfferwallStatus();
// Adds 1 to the bought counter of the product, saved before it returns (or, with no save open yet,
// when one opens); numbers outside the product range are ignored.
void notifyItemBought(int product);
void notifyShowOurBigAd();

// The stored counter of bought and not yet granted units of a product: "item_bought" + N.
std::string boughtCounterKey(int product);

// The callbacks above, for a Java host to call.
platform::GameNatives gameNatives();
