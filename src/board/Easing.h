#pragma once
// The easing curves the board and the token name are the engine's.
#include "engine/Ease.h"

using Easing = engine::Ease;
