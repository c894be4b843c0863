#pragma once

#include <optional>

// How a card node shows itself: a still frame of its timeline.
enum class ShowType : int {
    FaceUp = 0,
    FaceDown = 1,
    NewStock = 2,
};

// The timeline frame of a show type; none for any other value, which leaves the node unchanged.
constexpr std::optional<int> showTypeFrame(int showType) {
    switch (showType) {
        case 0:
            return 20;
        case 1:
            return 0;
        case 2:
            return 145;
        default:
            return std::nullopt;
    }
}
