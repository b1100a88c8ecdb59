#pragma once
// All four event types of the game and the bus.
#include "foundation/AdEvent.h"
#include "foundation/EventBus.h"
#include "foundation/GameEvent.h"
#include "foundation/ScreenEvent.h"
#include "foundation/SettingsEvent.h"
