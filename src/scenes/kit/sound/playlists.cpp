/*
 * Gives the music system one list of cue names for whichever soundtrack is chosen. Just the calm
 * and chase pieces depend on the choice; the other cues lead to fixed pieces.
 */
#include "scenes/kit/sound/playlists.h"

#include "platform/audio.h"

namespace vant {
namespace {

struct Pieces {
    const char* calm;
    const char* chase;
};

Pieces piecesOf(Soundtrack soundtrack) {
    switch (soundtrack) {
        case Soundtrack::Menu: return {"MusicMenu", "MusicChase"};
        case Soundtrack::Hive: return {"MusicHive", "MusicHiveChase"};
        case Soundtrack::Christmas: return {"MusicChristmas", "MusicChristmasChase"};
        case Soundtrack::Closing: return {"MusicVictory", "MusicChase"};
        // Leaves the switch to share the fallback below. With no default case, a compiler can warn
        // about a new soundtrack that has none.
        case Soundtrack::Office: break;
    }
    return {"MusicOffice", "MusicChase"};
}

}  // namespace

void setSoundtrack(Soundtrack soundtrack) {
    const auto [calm, chase] = piecesOf(soundtrack);
    // Several cues share a piece: for Hive, "Jugando", "Playing" and "GamePlay" all give
    // "MusicHive".
    music::setPlaylist({"Jugando",
                        {{"Jugando", calm},
                         {"Playing", calm},
                         {"GamePlay", calm},
                         {"GamePlayOld", "MusicMenu"},
                         {"Chase", chase},
                         {"Persecucion", chase},
                         {"CineIntro", "MusicIntro"},
                         {"CineMaticBSO", "MusicCinematic"},
                         {"MiniGame", "MusicMiniGame"},
                         {"GameOver", "MusicGameOver"},
                         {"Victory", "MusicVictory"}}});
}

}  // namespace vant
