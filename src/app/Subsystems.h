#pragma once

// Fills the activity, purchase, reward and layer registries with what every built subsystem
// offers. Start-up calls it once; tests call it to run with the whole game wired.
void installSubsystems();
