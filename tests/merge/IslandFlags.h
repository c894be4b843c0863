#pragma once

#include <string>
#include <vector>

#include "merge/build/LayerMergeBuildV2.h"

// The island map's saved flags with the given pieces of one island built and every other piece clear.
inline std::string islandFlagsWithBuilt(int stage, const std::vector<int>& built) {
    std::string text;
    for (int s = 0; s < LayerMergeBuildV2::kStages; ++s) {
        if (s > 0)
            text += "#";
        const size_t n = LayerMergeBuildV2::buildPicNames()[static_cast<size_t>(s)].size();
        for (size_t j = 0; j < n; ++j) {
            bool on = false;
            for (int b : built)
                on = on || (s == stage && static_cast<size_t>(b) == j);
            text += (j > 0 ? "*" : "") + std::string(on ? "1" : "0");
        }
    }
    return text;
}
