#pragma once

namespace vant {

enum class Soundtrack { Menu, Office, Hive, Christmas, Closing };

/// Gives the scene the playlist "Jugando", with every clip that the game can ask for.
void setSoundtrack(Soundtrack soundtrack);

}  // namespace vant
