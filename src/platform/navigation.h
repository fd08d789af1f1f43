#pragma once

// Where characters can walk and how they get there. Each class has a header of its own, for code that needs only one.

#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_geometry.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_queries.h"
#include "platform/navigation/nav_surface.h"
