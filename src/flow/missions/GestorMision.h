#pragma once

#include "platform/renderer/forward.h"
#include "platform/scene.h"

namespace vant {

class Animator;
class BoxCollider;
class DefaultHUD;
class InteractableInventoryItemScript;
class Picture;
class TarnInteraccionActivar;

namespace tarnholt {
class GesTimeLine;
}  // namespace tarnholt
using tarnholt::GesTimeLine;

/// Rebuilds the Office for the mission chosen in the menu, and works the photo camera of both missions.
class GestorMision : public Component {
public:
    static inline Ref<GestorMision> Instance;

    static constexpr int kStory = 0;
    static constexpr int kSecretaryMission = 1;
    static constexpr int kLordMission = 2;

    int Mision = kStory;

    // The story's things, which a mission switches off.

    Ref<Object> Figura, papelesPrint, destornilla, pssPendrive, pendrive, trigerImpresora, llaveCuartito;
    Ref<Object> trozo1, trozo2, trozo3, paseCard, llaveCar, laser;
    Ref<BoxCollider> blockImpresora;
    Refs<Object> baterias, monedas;

    Ref<TarnInteraccionActivar> doorReuniones, doorAlmacen, doorBoss, doorCentralb, doorCentral, doorSegurata,
        doorSecretaria;

    // The secretary mission.

    Ref<Object> Boss, posBoss;
    Ref<Object> papelMolesta, actSlider1, actSlider2, pcSecretaria, keySalaMeet, CamaraMeet;
    Refs<Object> ordenadores;
    Refs<BoxCollider> sitiosImprimir;
    Refs<Animator> workers;
    Refs<PictureRenderer> marcos;  ///< Picture frames; the fifth to the eighth are the printed copies.
    Ref<Object> msgEndVideos;
    Ref<GesTimeLine> mCine;
    Ref<Object> sliderMolestar;
    int caosDado = 0;  ///< Times that a worker has been annoyed.
    Ref<BoxCollider> blockSecre;
    Refs<Object> wayPointList;  ///< The secretary's round.
    int frase = 0;
    int sacaTxt = 0;  ///< Phrases of the end cutscene shown so far.
    int fotosOk = 0;  ///< Prints put in place.

    // The lord mission.

    Ref<Animator> DoorTeleport;
    Ref<Object> PuertaHaldX, VarnotX;
    Refs<Object> desactivarItemsM2, activarItemsM2;

    // The photo camera.

    Ref<Object> polaroid;
    Ref<Object> frameTomas;  ///< The viewfinder.
    Ref<Object> tomaFotos;   ///< The shutter button.
    Ref<Object> SacaCAmara;  ///< The button that takes the camera out.
    Ref<Picture> quitaFoto;  ///< Shows on that button while it puts the camera away.
    Ref<DefaultHUD> myMenu;
    bool frameOpen = false;
    Ref<Camera> Cam;
    Ref<InteractableInventoryItemScript> photoOk;  ///< The photograph of the kiss.
    bool footlograda = false;                      ///< It has been taken.
    Ref<Animator> frame;                           ///< Moves the polaroid.
    int photoWidth = 200;
    int photoHeight = 200;
    Ref<Picture> myPhoto;
    TexturePtr fotoTomada;
    bool tomandoFoto = false;  ///< A shot is being shown.
    int qedPhoto = 12;         ///< Presses left; the last one fails the mission.

    Event<> secretaryLeft;  ///< At the end of SecreSale.
    Event<> playStopped;    ///< The last print has been put up, or the film has run out.

    void LoadM1();
    void LoadM2();
    /// Switches the story's things off.
    void ApagarItemsStory();
    void SetDoors();

    /// Takes the camera out or puts it away.
    void OpenFrame();
    void TomaFotos();
    void CaptureScreenshot();
    void ClosePolaroid();
    /// The kiss has been photographed.
    void FotoTomadaBesando();
    /// Shows the printed copies.
    void Imprimiendo();
    /// The mission has failed for want of shots.
    void CerramosFin();
    /// Shows the end buttons.
    void SacaLuegoBoton();
    /// Hides the viewfinder.
    void ClosePolaDead();

    /// A print has been put in place.
    void FotoPuesta();
    void FinEndM1();
    void FrasesCine();
    /// Shows the next phrase of the end cutscene.
    void FrasesFinCine();
    /// Shows the annoyance meter.
    void SliderOK();
    /// Raises the annoyance by one.
    void SubeSlider();
    /// The secretary leaves her desk.
    void SecreSale();

private:
    void onWake() override;
    void openMeetingRoute();
    void judgeShot();
    void developPhoto();
    Routine MasFotos();
    void showCameraControls(bool shown);
    void stopPlay();
    void showEndMessage(std::string_view key);
};

}  // namespace vant
