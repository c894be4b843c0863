#pragma once

#include <string>

#include "engine/Node.h"

// The node at "a/b/c" where "a" may lie anywhere below root and the rest is a path from it; null
// when any part is missing.
inline engine::Node* nodeAt(engine::Node* root, const std::string& path) {
    const size_t slash = path.find('/');
    engine::Node* first = root ? root->findChild(path.substr(0, slash)) : nullptr;
    return first && slash != std::string::npos ? first->findChild(path.substr(slash + 1)) : first;
}
