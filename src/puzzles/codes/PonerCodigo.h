#pragma once

#include "platform/scene.h"

namespace vant {

class AudioSource;
class BoxCollider;
class ClipPlayer;
class Puerta;
class Text3D;

/// A four-digit keypad: the safe's or the server room's.
class PonerCodigo : public Component {
public:
    Ref<Text3D> miContador;   ///< The display.
    Ref<Text3D> claveBuena;   ///< The clue to the safe's code.
    Ref<Text3D> claveServer;  ///< The clue to the server room's code.
    int claveCajaFuerte = 0;
    int claveServidor = 0;
    int cualPongo = 0;
    Ref<AudioSource> miAudio;
    std::string posUno, posDos, posTres, posCuatro;
    int metidos = 0;             ///< Digits typed.
    bool CajaSeguridad = false;  ///< It is the safe's keypad.
    Ref<ClipPlayer> CajaSegura;  ///< Opens the safe.
    Ref<BoxCollider> AccesoZona;
    Ref<Puerta> doorServer;
    Event<> codeAccepted;

    void Append(const std::string& input);
    void ClearCode();
    void CheckCode(const std::string& num);
    void CheckCodeServer(const std::string& num);

private:
    void onWake() override;
    void onFirstFrame() override;
};

}  // namespace vant
