#pragma once

// The player's input: devices, named actions and on-screen controls. platform/input/feed.h is where it comes in.

#include "platform/input/action_map.h"
#include "platform/input/cursor.h"
#include "platform/input/devices.h"
#include "platform/input/virtual_control.h"
