// The one place that knows every subsystem: each registers its activities, products, rewards
// and popups here.
#include "app/Subsystems.h"

void installSubsystems() {}
