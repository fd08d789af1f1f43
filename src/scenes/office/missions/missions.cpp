// What both missions share.

#include "scenes/office/missions/missions.h"

#include "common/preference_keys.h"
#include "enemies/bosses/JumpBoss.h"
#include "enemies/director/GestorIA.h"
#include "flow/game/GameGestor.h"
#include "platform/preferences.h"
#include "player/core/TarniPlayer.h"
#include "scenes/kit/puzzles/parts.h"

namespace vant {
namespace {

/// The last press takes no photograph, so the counter starts at 10/10.
constexpr int kShutterPresses = 11;
/// Enough for a print on the wall.
constexpr int kPhotoPixels = 400;

void handOverDoors(const Office& office, GestorMision& missions) {
    const auto handle = [&](const char* door) { return Ref(office.doors.at(door).handle); };
    missions.doorReuniones = handle("meeting");
    missions.doorSecretaria = handle("meeting-side");
    missions.doorAlmacen = handle("store");
    missions.doorBoss = handle("boss");
    missions.doorCentral = handle("kitchen-south");
    missions.doorCentralb = handle("kitchen-east");
    missions.doorSegurata = handle("security");

    // Whoever the mission does not need waits in the boss's office, so its second door stays shut as well.
    const Ref<TarnInteraccionActivar> backDoor = handle("boss-private");
    backDoor->RequiredItemType(eInventoryItems::SIEMPREBLOCK);
    backDoor->SiRequired();
    backDoor->failedInteractionString = missions.doorBoss->failedInteractionString = "Missions/bossDoor";
    missions.Boss = office.boss->object();
    missions.posBoss = office.level.objectAt("boss");
}

/// Her monitor is dead in the story. In a mission it shows her diary.
Object& addSecretaryScreen(const Office& office, const std::string& diary) {
    Object& screen = placeObject("SecretaryScreen", office.at("secretary-computer", {0, 0.325f, 0.03f}));
    showModel(screen, Shapes().glow(0x3a1830).box({}, {0.54f, 0.32f, 0.002f}));
    addLettering(screen, diary, {0, 0, 0.004f}, 0.04f, 0xffc8e0, {0.5f, 0.28f});
    screen.setActive(false);
    return screen;
}

void loadCamera(const Office& office, GestorMision& missions) {
    missions.qedPhoto = kShutterPresses;
    missions.photoWidth = missions.photoHeight = kPhotoPixels;
    missions.CamaraMeet = addNote("Missions/note/camera", office.at("note.meeting")).object();
    missions.CamaraMeet->setActive(false);

    // After a catch or a teleport he has both hands free.
    office.stage.game->controlReturned.add(missions, [&missions] {
        if (missions.frameOpen) missions.OpenFrame();
    });
    missions.playStopped.add(office.stage.game, &GameGestor::LimpiaPistas);
    // Cutscene mode pauses only the boss, and nobody may catch a player whose mission is over.
    missions.playStopped.add(office.stage.director, &GestorIA::DetenerIA);
    missions.playStopped.add(office.stage.player.player->get<TarniPlayer>(), &TarniPlayer::Visible, false);
}

}  // namespace

void addMissions(Office& office) {
    if (office.isStory()) return;

    GestorMision& missions = *office.stage.missions;
    missions.keySalaMeet = findObject("KEYREUNION");
    handOverDoors(office, missions);
    loadCamera(office, missions);
    if (prefs::getInt(prefKeys::loadMision1) == GestorMision::kSecretaryMission) {
        missions.pcSecretaria = addSecretaryScreen(office, "Missions/secretary/diary");
        addSecretaryMission(office);
    } else {
        missions.pcSecretaria = addSecretaryScreen(office, "Missions/lord/diary");
        addLordMission(office);
    }
}

}  // namespace vant
