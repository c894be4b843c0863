#pragma once

// Wires the merge popups that the home scene opens by itself: the season's welcome.
void registerMergePopups();
