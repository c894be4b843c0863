#pragma once

// Every timed action: the bases, property tweens, instants, composites, eases and the
// progress tweens.
#include "engine/ActionBase.h"
#include "engine/ActionComposites.h"
#include "engine/ActionEases.h"
#include "engine/ActionInstants.h"
#include "engine/ActionProgress.h"
#include "engine/ActionTweens.h"
