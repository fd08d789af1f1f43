#pragma once

// Colliders, bodies, contacts and queries. Each class has a header of its own, for code that needs only one.

#include "platform/physics/body.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/queries.h"
#include "platform/physics/wheel.h"
