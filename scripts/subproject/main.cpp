// A program of another project, built against the game library: it wires the subsystems and
// finds an event registered.
#include "app/ActivityRegistry.h"
#include "app/Subsystems.h"

int main() {
    installSubsystems();
    return ActivityRegistry::isRegistered(EActivitiesType::PandaBingo) ? 0 : 1;
}
