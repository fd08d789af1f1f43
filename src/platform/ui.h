#pragma once

// The interface toolkit. An interface is a tree of objects below a Canvas, drawn in the order of the tree. Each has a
// UiRect that places it within its parent, and components that draw or react. It runs while the game is paused.
// Sources that use only a widget or two include just those headers.

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/control.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/events.h"
#include "platform/ui/fade_group.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/panel.h"
#include "platform/ui/picture.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_3d.h"
#include "platform/ui/text_field.h"
#include "platform/ui/text_keyboard.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
