/*
 * Loads the real Christmas scene and checks what its level, boss, doors, prompts, weapon, car park
 * and endings do in running frames. A test calls beginDay first, which returns once the day has
 * begun and the player is free; the static accessors of the fixture rely on that scene being
 * there. From then on the tests place the player directly, press keys or call the game's own
 * methods, and step time to see the result. Those that go through several cases restart the world
 * before each, so that no heat, text or countdown carries over.
 */
#include "common/preference_keys.h"
#include "common/scene_names.h"
#include "enemies/bosses/JumpSanta.h"
#include "enemies/machine/StateController.h"
#include "flow/game/ChristmasGestor.h"
#include "platform/device.h"
#include "platform/level.h"
#include "platform/level/level_data.h"
#include "platform/localization.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/preferences.h"
#include "platform/renderer/camera.h"
#include "platform/renderer/image.h"
#include "platform/renderer/mesh_renderer.h"
#include "platform/scene_loading.h"
#include "platform/scheduler.h"
#include "platform/ui.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/doors/Puerta.h"
#include "player/hud/DefaultHUD.h"
#include "player/interaction/InteractablePickupScript.h"
#include "player/interaction/InteractionManagerScript.h"
#include "player/interaction/TarnInteraccionActivar.h"
#include "player/movement/ControlPlayer.h"
#include "player/ui/UIEffects.h"
#include "puzzles/christmas/CubeManager.h"
#include "puzzles/christmas/Lanzallamas.h"
#include "puzzles/christmas/MovingCube.h"
#include "scenes/catalog.h"
#include "support/legibility.h"
#include "support/player_input.h"
#include "support/test_screen.h"
#include "support/world_test.h"

namespace vant {
namespace {

/// The shipped level, for what a playthrough cannot time or would take too long over.
class ChristmasScene : public WorldTest {
protected:
    void beginDay(int difficulty) {
        // Stored before the scene is loaded, so that the day starts with this difficulty.
        prefs::setInt(prefKeys::Dificil, difficulty);
        registerGameScenes();
        loadScene(sceneNames::Christmas);
        // The instance is tested first because the other two conditions reach through it, and it
        // may not exist yet while the scene loads.
        ASSERT_TRUE(stepUntil([] { return GameGestor::Instance && game().jugadas == 1 && isFree(); }, 60));
    }

    // These three search again on every call, so they stay right after restartWorld and another
    // beginDay. A reference kept from before a restart would not. boss() gives the state
    // controller, not the JumpSanta that owns it.
    static ChristmasGestor& game() { return *GameGestor::Instance.as<ChristmasGestor>(); }
    static Level& level() { return *findComponent<Level>(); }
    static StateController& boss() { return *findComponent<JumpSanta>()->mCtroler; }
    static bool isFree() {
        return InteractionManagerScript::Instance->currentInteractionState == eInteractionState::FREE;
    }

    // For what would take a playthrough too long to walk to.
    void standAt(Vec3 onFloor) {
        Object& player = TarniPlayer::Instance->object();
        // The player's position is the middle of his body, not his feet, so half his height is
        // added to the floor point: a controller 1.8 high is placed 0.9 above it.
        const float middle = findComponent<ControlPlayer>()->m_CharacterController->height() / 2;
        player.translate(onFloor + kUp * middle - player.position());
        stepFrames(3);
    }
    /// Stands a little before it, facing it, and looks at its middle.
    void lookAt(const Object& thing, float from = 1.3f) {
        // The thing needs a Collider, whose centre is the target. Its forward decides the side he
        // stands on; a negative distance puts him behind it.
        lookAt(thing.get<Collider>()->bounds().center(), thing.forward(), from);
    }
    void lookAt(Vec3 middle, Vec3 facing, float from) {
        standAt(flat(middle + flat(facing) * from));
        // Every pass aims afresh from where the frames of the pass before have left the camera, so
        // an error from turning or settling shrinks instead of staying.
        for (int pass = 0; pass < 3; ++pass) {
            CamController::instance->LookAtPosition(middle);
            CamController::instance->UpdateCameraToCurrentRotation();
            stepFrames(2);
        }
    }
    /// The prompt under the reticle.
    static std::string prompt() { return findComponent<DefaultHUD>()->interactionLabel->get<Label>()->text; }
};

TEST_F(ChristmasScene, AtFirstNoWayLeadsToTheBossTheRoadOrInAmongTheCars) {
    beginDay(1);
    // Only a complete path counts. One that ends part of the way there is treated as no way at
    // all.
    const auto canWalkTo = [](const char* marker) {
        return findPath(level().marker("start").position, level().marker(marker).position).status ==
               PathStatus::Complete;
    };
    // Shows that the search does find a way where one exists; without it, the refusals below would
    // also pass if no path were ever found.
    EXPECT_TRUE(canWalkTo("present.1"));
    for (const char* marker : {"boss", "waypoint.hall", "way-out", "car-puzzle"})
        EXPECT_FALSE(canWalkTo(marker)) << marker;
}

TEST_F(ChristmasScene, EverySignAndPromptHasItsText) {
    beginDay(0);
    for (const LevelRoom& room : level().data().rooms) {
        // Keys look like "Depot/prise", so a slash in the result is taken for a key that came back
        // untranslated. For the same reason no sign or prompt may have a slash in its real text.
        for (const LevelText& text : room.texts)
            EXPECT_THAT(translate(text.key), testing::Not(testing::HasSubstr("/")));
    }
    for (const Ref<BaseInteraccion>& thing : findComponents<BaseInteraccion>()) {
        EXPECT_THAT(translate(thing->interactionString), testing::Not(testing::HasSubstr("/")))
            << thing->object().path();
    }
}

TEST_F(ChristmasScene, TheBossKeepsToHisRoundAndTakesInTheCentreOnceItIsOpen) {
    beginDay(2);
    // Looks once a second for 300 seconds and gathers the names in a set, so order and repeats do
    // not matter. A room he crosses between two looks can be missed. The point tested is raised
    // from his position by kUp.
    const auto roomsOfNextRounds = [this] {
        std::set<std::string> rooms;
        for (int second = 0; second < 300; ++second) {
            stepSeconds(1);
            rooms.insert(level().roomAt(boss().object().position() + kUp));
        }
        return rooms;
    };
    const std::vector<std::string> round{"yard", "loading-yard", "hall", "canteen", "wrapping-room", "stable"};
    // Rooms outside the list are allowed as he passes through; only the centre is ruled out while
    // it is shut.
    EXPECT_THAT(roomsOfNextRounds(),
                testing::AllOf(testing::IsSupersetOf(round), testing::Not(testing::Contains("centre"))));

    destroy(findObject("IceWall"));
    for (const Ref<TarnInteraccionActivar>& lock : findComponents<TarnInteraccionActivar>()) {
        // The centre opens without a walk through the level: the ice wall is removed and the
        // interactions that ask for a keycard are activated directly. Those asking for another
        // item, or for none, stay as they are.
        if (lock->requiereObjetoInventario && lock->requiredItemType == eInventoryItems::KEYCARD) lock->activate();
    }
    EXPECT_THAT(roomsOfNextRounds(), testing::AllOf(testing::IsSupersetOf(round), testing::Contains("centre")));
}

TEST_F(ChristmasScene, ADoorThatTheBossOpenedStaysOpenOnceThePlayerOpensItAndNeverShutsInHisWay) {
    beginDay(0);
    Object& player = TarniPlayer::Instance->object();
    // A door that is open with closeAgain set is taken as opened by the boss. The door passed in
    // is skipped, so the second search cannot return the first door again; an empty reference
    // skips none. If several match in the same frame, the last one found is returned.
    const auto nextDoorOpenedByTheBoss = [&](const Ref<Puerta>& other) {
        Ref<Puerta> opened;
        const auto isOpenedByTheBoss = [&] {
            for (const Ref<Puerta>& door : findComponents<Puerta>()) {
                if (door != other && door->closeAgain && !door->isClosed) opened = door;
            }
            return bool(opened);
        };
        EXPECT_TRUE(stepUntil(isOpenedByTheBoss, 300));
        return opened;
    };
    const auto standIn = [&](const Puerta& door) {
        // Uses the pivot's parent as the place of the doorway. Unlike standAt this steps no
        // frames, so the caller's next step is the first to see him there.
        player.translate(door.doorPivot->parent()->position() + kUp - player.position());
    };
    const auto standAway = [&] { player.translate(level().marker("start").position + kUp - player.position()); };

    // He walks on after the boss has been through, and comes back to open it himself.
    const Ref<Puerta> first = nextDoorOpenedByTheBoss({});
    ASSERT_TRUE(first);
    SCOPED_TRACE(first->object().path());
    // The door has to shut behind the boss first, so that the opening which follows is the
    // player's alone.
    ASSERT_TRUE(stepUntil([&] { return first->isClosed; }, 10));
    standIn(*first);
    first->msgDoor->activate();
    // Gives the door time to swing before he leaves the doorway, so the wait after that tests a
    // door he has opened.
    stepSeconds(0.6f);
    standAway();
    EXPECT_FALSE(stepUntil([&] { return first->isClosed; }, 30));

    // He stands in the doorway of the next one that the boss leaves open.
    const Ref<Puerta> second = nextDoorOpenedByTheBoss(first);
    ASSERT_TRUE(second);
    SCOPED_TRACE(second->object().path());
    standIn(*second);
    // He blocks the door for longer than it would wait by itself, so it shuts within the short
    // limit once he is gone. Together the two waits show that he was what held it.
    EXPECT_FALSE(stepUntil([&] { return second->isClosed; }, 20));
    standAway();
    EXPECT_TRUE(stepUntil([&] { return second->isClosed; }, 2));
}

TEST_F(ChristmasScene, ALabelGoesWithItsReason) {
    beginDay(0);
    const Object& boards = *findObject("Boards");
    lookAt(boards);
    // Trying without the crowbar is what brings up the reason; the prompt is read two frames
    // later.
    hands::press(Key::E);
    stepFrames(2);
    EXPECT_EQ(prompt(), translate("Depot/needCrowbar"));

    // The crowbar in his hand, and then in his pocket.
    Object& crowbar = *findObject("PALANCA");
    // The minus sign makes him reach for the crowbar from behind, against its forward direction.
    lookAt(crowbar, -1);
    hands::press(Key::E);
    ASSERT_EQ(InteractionManagerScript::Instance->currentHeldObject, Ref(crowbar));
    lookAt(boards);
    EXPECT_EQ(prompt(), translate("Depot/prise"));
    // Puts the crowbar away, so the boards must now find it among what he carries and not in his
    // hand.
    hands::press(Key::F);
    stepFrames(2);
    lookAt(boards);
    EXPECT_EQ(prompt(), translate("Depot/prise"));

    // The flamethrower taken from its table.
    const Object& table = *findObject("FlamethrowerPutBackObject");
    lookAt(*findObject("Flamethrower"), 1);
    hands::press(Key::E);
    ASSERT_EQ(InteractionManagerScript::Instance->currentHeldObject, findObject("Flamethrower"));
    lookAt(table, 1);
    // The table's prompt is built from two texts, the action and the name of the thing in his
    // hand, joined by a space.
    EXPECT_EQ(prompt(), translate("Hud/putBack") + " " + translate("Flame/name"));
}

TEST_F(ChristmasScene, WhileHeFiresHeSeesWhatHeAimsAtAndTheWeaponShowsItsHeat) {
    TestScreen screen;
    const auto washedOutShareOfAim = [&](std::string_view shot) {
        const Image view = screen.capture();
        // Pictures are written only if the variable names a folder; the measurement is the same
        // without it.
        if (const char* folder = std::getenv("VANTORKESH_SHOTS")) screen.save(fmt::format("{}/{}.png", folder, shot));
        constexpr int kHalf = 100;
        int washedOut = 0;
        for (int y = view.height() / 2 - kHalf; y < view.height() / 2 + kHalf; ++y) {
            for (int x = view.width() / 2 - kHalf; x < view.width() / 2 + kHalf; ++x) {
                const Color pixel = view.pixel(x, y);
                // A pixel counts only if its weakest channel is above 0.85, so it must be close to
                // white. A bright orange of 1, 0.6, 0.2 does not count, because its weakest
                // channel is 0.2.
                washedOut += std::min({pixel.r, pixel.g, pixel.b}) > 0.85f;
            }
        }
        // The square is 200 pixels a side, and 4 * 100 * 100 gives its 40000 pixels. A limit of
        // 0.02 therefore allows fewer than 800 of them, and 0.1 fewer than 4000.
        return float(washedOut) / (4 * kHalf * kHalf);
    };
    const auto onScreen = [](const Camera& camera, const Bounds& box) {
        // Starts as a single point on the box, so that the screen's origin is not included by
        // accident.
        Bounds shown{camera.worldToScreen(box.min), camera.worldToScreen(box.min)};
        // The three bits of the number pick min or max for x, y and z: corner 5 is binary 101 and
        // takes max x, min y, max z. All eight are needed because perspective can make any of them
        // the outermost on screen.
        for (int corner = 0; corner < 8; ++corner) {
            shown.include(camera.worldToScreen({corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                                                corner & 4 ? box.max.z : box.min.z}));
        }
        return Rect{Vec2(shown.min), Vec2(shown.size())};
    };

    // A stone wall of the yard, as close as the boss comes and some steps away.
    for (const float distance : {1.5f, 4.0f}) {
        SCOPED_TRACE(fmt::format("{} m away", distance));
        restartWorld();
        beginDay(0);
        Object& weapon = *findObject("Flamethrower");
        lookAt(weapon, 1);
        hands::press(Key::E);
        const Marker& wall = level().marker("note.yard");
        lookAt(wall.position, wall.forward(), distance);

        const Ref<Object> needle = weapon.findChild("Dial/Needle");
        // Without a needle the angle stays 0, so the check that it turns fails rather than the
        // test crashing.
        const auto dialAngle = [&] { return needle ? needle->localAngles().z : 0; };
        // The gauge may still be hidden before he fires, so inactive objects are searched as well.
        const auto places = findObject("Heat")->getAllInChildren<UiRect>(Search::IncludingInactive);
        Object& gauge = (*std::ranges::find(places, "HeatGauge", [](const Ref<UiRect>& place) {
                            return place->object().name;
                        }))->object();

        EXPECT_LT(washedOutShareOfAim(fmt::format("flame-{}m-cold", distance)), 0.02f);
        float dial = dialAngle();
        // One press keeps the weapon firing through both stretches, so the second check comes
        // after 3.5 seconds in all.
        hands::press(Key::H);
        for (const float firing : {1.0f, 2.5f}) {
            SCOPED_TRACE(fmt::format("{} s more of firing", firing));
            stepSeconds(firing);
            ASSERT_TRUE(findComponent<Lanzallamas>()->isInUse);
            EXPECT_LT(washedOutShareOfAim(fmt::format("flame-{}m-{}s", distance, firing)), 0.1f);
            ASSERT_TRUE(gauge.isActive());
            const Rect nozzle = onScreen(*GameGestor::Instance->pickupCamera, weapon.get<MeshRenderer>()->bounds());
            EXPECT_FALSE(rectOf(gauge).screenBounds().overlaps(nozzle));
            // Takes the short way round the circle, so 350 to 5 degrees is a turn of 15 and not
            // 345. The reading is renewed after each stretch, so the needle must move on in both.
            EXPECT_GT(std::abs(deltaAngle(dial, dialAngle())), 10);
            dial = dialAngle();
        }
    }
}

TEST_F(ChristmasScene, TheCarParksBoardShowsTheCarsWhereTheyStandAndTheVanStopsShortOfTheKiosk) {
    beginDay(0);
    const CubeManager& cars = *findComponent<CubeManager>();
    const Bounds kiosk = findObject("KeyKiosk")->get<MeshRenderer>()->bounds();
    const auto van = [&] { return cars.winningCube->object().get<MeshRenderer>()->bounds(); };
    // Boxes overlap only if they do so on all three axes. The comparison is strict, so boxes that
    // merely touch do not count.
    const auto overlap = [](const Bounds& one, const Bounds& other) {
        return glm::all(glm::lessThan(one.min, other.max)) && glm::all(glm::lessThan(other.min, one.max));
    };
    // The board is the lot drawn to scale: each car as far from the first, for the first and the last car apart.
    const auto expectBoardToShowTheLot = [&] {
        const Ref<Object> board = findObject("Board");
        ASSERT_TRUE(board) << "the console's board";
        const Ref<MovingCube> first = cars.puzzleCubes.front(), last = cars.puzzleCubes.back();
        const Vec3 apartInLot = last->object().localPosition() - first->object().localPosition();
        // A mark is found by its car's name with "Mark" added, so renaming a car means renaming
        // its mark.
        const Ref<Object> firstMark = board->findChild(first->object().name + "Mark");
        const Ref<Object> lastMark = board->findChild(last->object().name + "Mark");
        ASSERT_TRUE(firstMark && lastMark);
        for (const Ref<MovingCube>& car : cars.puzzleCubes) {
            SCOPED_TRACE(car->object().name);
            const Vec3 inLot = car->object().localPosition() - first->object().localPosition();
            const Vec3 onBoard =
                board->findChild(car->object().name + "Mark")->localPosition() - firstMark->localPosition();
            const Vec3 boardApart = lastMark->localPosition() - firstMark->localPosition();
            // Compares the two ratios by multiplying crosswise, so an offset of zero needs no
            // division. With the outer cars 10 apart in the lot and 0.5 on the board, a car 4
            // along belongs at 0.2: 0.2 * 10 equals 4 * 0.5. The lot's z is the board's y.
            EXPECT_NEAR(onBoard.x * apartInLot.x, inLot.x * boardApart.x, 1e-4f);
            EXPECT_NEAR(onBoard.y * apartInLot.z, inLot.z * boardApart.y, 1e-4f);
        }
    };

    expectBoardToShowTheLot();
    for (const char* car :
         {"YellowCar", "BlueCar", "GreenCar", "PurpleCar", "WhiteCar", "YellowCar", "OrangeCar", "RedVan"}) {
        MovingCube& mover = *findObject(car)->get<MovingCube>();
        // The order is a solution of the puzzle: a move that is refused ends the test. A car has
        // to come to rest before the next one starts, and the van is checked in every frame of it.
        ASSERT_TRUE(mover.MoveCube()) << car;
        while (mover.isMoving) {
            stepFrames();
            EXPECT_FALSE(overlap(van(), kiosk)) << car;
        }
        stepFrames();
    }
    ASSERT_TRUE(cars.puzzleWon);
    expectBoardToShowTheLot();
    // Up to it, as if it had driven into the glass.
    const Bounds nearKiosk{kiosk.min - Vec3(0.3f), kiosk.max + Vec3(0.3f)};
    // The van never entered the kiosk's own box above, but must reach the one grown by 0.3 on all
    // sides, so it ends less than that from the glass.
    EXPECT_TRUE(overlap(van(), nearKiosk));
}

TEST_F(ChristmasScene, WhatIsBuiltOfPartsOrInHidingIsWholeAndShownInPlay) {
    beginDay(0);
    // The firs across the road: their parts merged into one mesh, drawn again and again in untidy rows.
    const Object& firs = *findObject("Firs");
    // The parts must be off, or they would be drawn as well as the merged mesh.
    for (const Object* part : firs.children()) EXPECT_FALSE(part->isActive()) << part->name;
    const MeshPtr fir = firs.get<MeshRenderer>()->mesh;
    // The list describes a drawn frame, so one has to pass before it is searched by mesh.
    stepFrames();
    const auto rows = std::ranges::find(instancesOfFrame(), fir, &Instances::mesh);
    ASSERT_NE(rows, instancesOfFrame().end());
    ASSERT_EQ(rows->matrices.size(), 18u);
    // The fourth column of a matrix holds its position. The box starts at the first fir, not at
    // the origin, so it measures only how far the firs lie apart.
    Bounds spread{Vec3(rows->matrices.front()[3]), Vec3(rows->matrices.front()[3])};
    for (const Mat4& place : rows->matrices) spread.include(Vec3(place[3]));
    EXPECT_GT(spread.size().x, 6);
    EXPECT_GT(spread.size().z, 2);

    // The staff and the snowmen.
    for (const char* tag : {"Worker", "snowman"}) {
        const Refs<Object> figures = findAllWithTag(tag);
        // Without this a renamed tag would leave nothing to check, and the loop would pass.
        EXPECT_FALSE(figures.empty());
        for (const Ref<Object>& figure : figures) {
            for (const Ref<MeshRenderer>& mesh : figure->getAllInChildren<MeshRenderer>())
                EXPECT_TRUE(mesh->enabled) << mesh->object().path();
        }
    }
}

TEST_F(ChristmasScene, EveryEndScreenCanBeReadInEachLanguageOnADesktopAndAPhone) {
    struct Ending {
        const char* key;
        const char* title = nullptr;  ///< The flamethrower's, above the text.
        bool isVictory = false;       ///< Which has a text of its own.
    };
    const Ending endings[] = {{"Santa/end1", nullptr, true},
                              {"Depot/end/presents"},
                              {"Depot/end/evidence"},
                              {"Christmas/GameOver"},
                              {"Depot/end/worker", "Bad ending #1"},
                              {"Depot/end/snowman", "Bad ending #2"},
                              {"Stage/gameOver"}};
    for (const char* language : {"Spanish", "English"}) {
        for (const Vec2& size : {Vec2(1280, 720), Vec2(2340, 1080)}) {
            for (const Ending& ending : endings) {
                SCOPED_TRACE(fmt::format("{} in {} at {}x{}", ending.key, language, size.x, size.y));
                restartWorld();
                // Language and screen are set after the restart and before the load, so the scene
                // starts with both. Two languages, two sizes and seven endings make 28 fresh
                // worlds.
                setLanguage(language);
                device::setScreen(size);
                beginDay(0);
                // Brings up the ending directly instead of playing up to it: the shared
                // preparation, then the texts, then everything that belongs to the end screen.
                game().ComunCine();
                Label& text = ending.isVictory ? *game().endChristmas : *game().msgEndVideos;
                text.text = translate(ending.key);
                text.object().setActive(true);
                if (ending.title) {
                    Label& title = *findComponent<Lanzallamas>()->textoGameOver;
                    title.text = translate(ending.title);
                    title.object().setActive(true);
                }
                game().ActivaTodoEnd();
                // Lets the screen finish appearing before its legibility is judged.
                stepSeconds(1.5f);
                expectScreenReadable();
            }
        }
    }
}

TEST_F(ChristmasScene, TheFlamethrowerCoolsWhileItIsNotHeldButNotWhileTimeStandsStill) {
    // Heated for 3 s, it is cold again 9 s later whether it is held, put down or held through a cutscene.
    enum class Rest { Held, PutDown, InACutscene, Paused };
    for (const Rest rest : {Rest::Held, Rest::PutDown, Rest::InACutscene, Rest::Paused}) {
        SCOPED_TRACE(int(rest));
        restartWorld();
        beginDay(0);
        Lanzallamas& weapon = *findComponent<Lanzallamas>();
        // This is the script that holds things, not the hands namespace that presses keys in other
        // tests.
        InteractionManagerScript& hands = *InteractionManagerScript::Instance;
        const auto pickUp = [&] {
            hands.holdObjectFromGameLoad(*findObject("Flamethrower")->get<InteractablePickupScript>());
            stepFrames(2);
        };
        pickUp();
        weapon.UseFlameThrower();
        stepSeconds(3);
        weapon.StopFlameThrower();
        ASSERT_NEAR(weapon.currentUseTime, 3, 0.1f);

        if (rest == Rest::PutDown) hands.DropHeldObject();
        if (rest == Rest::InACutscene) hands.BeginCutscene();
        if (rest == Rest::Paused) setTimeScale(0);
        // Half a second more than the 9 that cooling takes. Time runs again before the checks, so
        // the paused case has to show its heat unchanged by the wait itself.
        stepSeconds(9.5f);
        setTimeScale(1);
        if (rest == Rest::InACutscene) hands.EndCutscene();
        if (rest == Rest::PutDown) pickUp();

        if (rest == Rest::Paused) {
            EXPECT_NEAR(weapon.currentUseTime, 3, 0.1f);
        } else {
            // Exactly zero: 3 seconds of heat lost over 9 would be about 3.17 lost over 9.5, so
            // the value must stop at zero and not go below.
            EXPECT_EQ(weapon.currentUseTime, 0);
        }
        EXPECT_FALSE(weapon.isInUse);
    }
}

TEST_F(ChristmasScene, ACountdownThatRunsOutDuringACatchIsNotUndoneByTheNextDay) {
    // As he strikes, while the screen is black, and under the next day's title.
    for (const int secondsLeft : {2, 5, 8}) {
        SCOPED_TRACE(secondsLeft);
        restartWorld();
        beginDay(0);
        game().StartFinalEscapeSequence();
        // The countdown lasts 60 seconds. With 5 left, 55 are stepped first, and it then runs out
        // 5 seconds into the catch.
        stepSeconds(float(60 - secondsLeft));
        boss().DaleKill();
        ASSERT_TRUE(stepUntil([] { return game().botonAMenu->isActive(); }, 40));
        // Leaves the next day time to start, if it were going to, before the end screen is
        // checked.
        stepSeconds(2);
        EXPECT_TRUE(hands::findShownText(translate("Christmas/GameOver")));
        EXPECT_TRUE(game().botonAMenu->isActive());
        // The cover is still opaque, no day title is shown, and the player has not been given back
        // control.
        EXPECT_EQ(game().StartLive->canvasGroup->alpha, 1);
        EXPECT_EQ(game().diaEmpezado->text, "");
        EXPECT_FALSE(isFree());
    }
}

}  // namespace
}  // namespace vant
