#pragma once

// Tells the home scene's automatic-popup chooser about the store's popups.
void registerStoreHomeFeatures();
