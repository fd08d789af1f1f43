#pragma once

// What nearly every puzzle asks of the level's managers.

#include <string>

namespace vant {

class GameGestor;
class InteractionManagerScript;
class UIEffects;

GameGestor& gameManager();
InteractionManagerScript& interactions();
UIEffects& cinemaBackground();

/// Shows the text of that key on the hint line.
void showHint(const std::string& key);
void playSound(const std::string& group);

void showJoystick(bool shown);
/// Suspends the player and hides his joystick.
void holdPlayer();
/// Gives him back his control, unless he has been caught meanwhile.
void releasePlayer();
/// An enemy has him. The new day that follows gives him his control back, so a puzzle must not.
bool isPlayerCaught();

}  // namespace vant
