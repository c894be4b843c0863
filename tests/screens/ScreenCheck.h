#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

// What a player needs of a screen as the game has built it, on a screen of the given width:
//  a) every touchable widget on the screen and not covered by another one or by a picture drawn above;
//  b) every text on the screen, inside its panel, clear of the other texts and of the buttons' faces,
//     and not hidden under a picture drawn above it;
//  c) on a popup, a picture under every text (a panel, a frame, a backdrop of its own);
//  d) no blank text, no file or frame name for a text, no text larger than its box without a fit mode;
//  e) on a full-screen screen, backdrops that cover the whole design area (see checkBackdrops).
enum class ScreenRule {
    ControlOffScreen,
    ControlCovered,
    TextOffScreen,
    TextOutsidePanel,
    TextOverlapsText,
    TextOverButton,
    TextHidden,
    NothingUnderText,
    EmptyText,
    FileNameText,
    TextOverflows,
    BackdropShort,
};

struct ScreenFault {
    std::string node;  // the names from the screen's root down
    ScreenRule rule;
    std::string detail;
};

const char* ruleName(ScreenRule rule);
std::string describe(const ScreenFault& fault);

struct ScreenShape {
    float width = 1280;  // of the design area, 720 high
    bool popup = false;
};

std::vector<ScreenFault> checkScreen(engine::Node* root, const ScreenShape& shape);
