#pragma once

#include "platform/scene.h"

namespace vant {

/// Plays the level's effects by name and switches its music between play and chase.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    bool suenaGamePlay = false;  ///< The gameplay music is the current one, not the chase.
    bool jugando = false;        ///< The gameplay music is switched on.
    bool puedeAlert = false;     ///< An enemy's alert may sound now.

    void SoundSonido(const std::string& esteClip);
    void SoundSonido3D(const std::string& esteClip, Ref<Object> pos);
    void StopSound(const std::string& esteClip);
    /// An enemy's cry on seeing the player; at most one in 9 s.
    void ScreamVisto(const std::string& sonido2);

    /// The chase music on or off.
    void CambioAudio(bool persiguiendo);
    /// The gameplay music on or off.
    void PlayJugando(bool activado);
    /// Starts the playlist.
    void IniciarMusicaGameplay();
    std::string MusicaGameplayActual() const;
    void PlayGameplayMusic();
    /// Plays that clip of the playlist.
    void AudioCinema(const std::string& pista);
    void GameOver();
    void PlayOldGameplayMusic();
    void PlayPersecutionMusic();
    void PlayCinematicMusic();

private:
    void onWake() override;
    void onFirstFrame() override;
    Routine alertOnce(std::string sound);
    Routine resumeGameplayMusic();
    Routine startPlaylist();
};

}  // namespace vant
