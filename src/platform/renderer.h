#pragma once

// Everything about drawing. It is all plain data that works with no window; the graphics device gets a copy of a thing
// when that thing is first drawn. Each of these headers may also be included alone.

#include "platform/renderer/billboard_renderer.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/flat_drawing.h"
#include "platform/renderer/image_effect.h"
#include "platform/renderer/light.h"
#include "platform/renderer/lighting.h"
#include "platform/renderer/line_renderer.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/renderer/occluder.h"
#include "platform/renderer/outline.h"
#include "platform/renderer/quality.h"
