#pragma once

namespace platform {

// The native methods of the Java class Game that the library implements. On a device the Java side
// reaches them through the library's exported symbols; a desktop host is handed them by the library.
struct GameNatives {
    void (*sendVideoWatched)() = nullptr;
    void (*sendVideoStatus)(int status) = nullptr;
    void (*sendOfferwallStatus)() = nullptr;
    void (*notifyItemBought)(int product) = nullptr;
    void (*notifyShowOurBigAd)() = nullptr;
};

}  // namespace platform
