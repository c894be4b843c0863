#pragma once

// Tells the home scene about the store's HUD items, automatic popups, won levels and videos.
void registerStoreHomeFeatures();
