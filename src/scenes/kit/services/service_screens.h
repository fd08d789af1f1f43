#pragma once

// What the local services show. These screens last for the whole run and lie above those of any scene.

#include "platform/scene.h"

namespace vant {

class InstanceADS;

/// Does nothing when an earlier scene has added them.
void addServiceScreens(InstanceADS& advertManager);

// Each adds its page to `screen`, and what opens it to `screen` itself.

void addLeaderboardScreen(Object& screen);
void addReviewPrompt(Object& screen);
void addAgePanel(Object& screen, InstanceADS& advertManager);
void addAdvertCard(Object& screen);
void addNotificationBanner(Object& screen);

}  // namespace vant
