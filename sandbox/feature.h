#pragma once

// What a file in features/ includes: the world, its players and the rules that all features share.

#include "core/random.h"
#include "core/text.h"
#include "net/message_ids.h"
#include "sandbox/game/bag.h"
#include "sandbox/game/dialogs.h"
#include "sandbox/game/events.h"
#include "sandbox/game/wealth.h"
#include "sandbox/game/world.h"
