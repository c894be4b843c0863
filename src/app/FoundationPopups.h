#pragma once

// Hands the foundation's own popups (settings, lives, lives refill, the chest popups) to the screens
// of card play that open them. Called once with the other subsystems' registrations.
void registerFoundationPopups();
