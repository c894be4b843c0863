#pragma once

// Puts the villa view behind the home scene, with its purchase guide among the automatic popups.
void registerVilla();
