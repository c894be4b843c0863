#pragma once

namespace engine {
class Node;
}

// Adds a new merge screen to the parent (the home scene) under "SceneMerge" at z-order 0; false
// when none could be made.
bool openMergeScreen(engine::Node* parent);

// Where the merge season reaches the level flow and the home scene: its clock for the tickets, the
// ticket reward item, the home entry, the level-won row and the automatic opening.
void registerMergeEntry();
