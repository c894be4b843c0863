#pragma once

#include <string>

namespace engine {
class Node;
}

// The merge popups' texts: rows of the merge text table, and the title that shows as a picture in
// language 0 and as text in every other language.
std::string mergeText(int row);
void showMergeTitle(engine::Node* picture, engine::Node* label, const std::string& text);
