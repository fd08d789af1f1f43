/*
 * Tests the sliding cars in two ways. The first test searches through each position the cars can
 * reach, compares the game's CanMove with its own geometry and finds the shortest solution. The
 * second plays that solution by hand, with a refused move and an early exit on the way. Each car
 * has two places, A and B, so one bit per car describes the whole lot.
 */
#include "scenes/kit/puzzles/sliding_cars.h"

#include <queue>

#include "enemies/director/GestorIA.h"
#include "platform/renderer.h"
#include "player/interaction/InteractableInventoryItemScript.h"
#include "puzzles/christmas/MovingCube.h"
#include "puzzles/puzzle_test.h"

namespace vant {
namespace {

/// Its console is next to where the player starts.
void addLot(const LevelStage& stage) { addSlidingCars(stage.player, {-10, 0, -5}, "Item/KEY1"); }

MovingCube& car(const char* name) { return *findObject(name)->get<MovingCube>(); }

// The search writes isAtPositionA directly and no car really moves. The footprints are therefore
// taken from the marker objects of A and B, not from where the cars stand.
TEST_F(PuzzleTest, TheSlidingCarsTakeEightMovesAndNeverDriveThroughEachOther) {
    begin([this] { addLot(stage); });
    const CubeManager& lot = *findComponent<CubeManager>();
    const Refs<MovingCube>& cars = lot.puzzleCubes;
    const auto footprint = [](const MovingCube& of, bool atA) {
        const Object& place = *(atA ? of.positionA : of.positionB);
        // Turning the size and dropping the signs gives the box along the world's axes for quarter
        // turns: a size of 2 by 4 turned by 90 degrees becomes 4 by 2.
        const Vec3 half = glm::abs(place.rotation() * of.object().get<BoxCollider>()->size()) / 2.0f;
        return std::pair(place.position() - half, place.position() + half);
    };

    // Every position that can be reached, as the set of the cars that are at B.
    std::map<unsigned, int> movesTo{{0, 0}};
    std::optional<int> fewestMoves;
    // A queue makes the search go by number of moves, so positions one move away are handled
    // before those two away. The pop runs after the body, when the front has been used.
    for (std::queue<unsigned> open({0}); !open.empty(); open.pop()) {
        const unsigned position = open.front();
        // Sets the lot to this position before anything is asked of it. A set bit means B:
        // position 5 is 101 in binary, so cars 0 and 2 are at B.
        for (size_t i = 0; i < cars.size(); ++i) cars[i]->isAtPositionA = !(position >> i & 1);
        // The first position found with the winning car at B is also one with the fewest moves, so
        // later ones are ignored.
        if (!lot.winningCube->IsAtPositionA() && !fewestMoves) fewestMoves = movesTo[position];
        for (size_t i = 0; i < cars.size(); ++i) {
            const auto [a, b] = std::pair(footprint(*cars[i], true), footprint(*cars[i], false));
            // The way is the box that spans both of the car's places. Another car blocks it if the
            // two overlap on all three axes; the comparisons are strict, so cars that just touch
            // don't block.
            const bool isWayClear = std::ranges::none_of(cars, [&, a = a, b = b](const Ref<MovingCube>& other) {
                const auto [low, high] = footprint(*other, other->IsAtPositionA());
                return other != cars[i] && glm::all(glm::lessThan(low, glm::max(a.second, b.second))) &&
                       glm::all(glm::greaterThan(high, glm::min(a.first, b.first)));
            });
            ASSERT_EQ(cars[i]->CanMove(), isWayClear) << cars[i]->object().name << " in position " << position;
            // The shift binds tighter than the xor, so this flips the bit of car i: from 5, moving
            // car 1 gives 7. The same move made twice leads back.
            const unsigned next = position ^ 1u << i;
            // emplace succeeds just for a position not seen before, which keeps its lowest count
            // and lets the search end.
            if (isWayClear && movesTo.emplace(next, movesTo[position] + 1).second) open.push(next);
        }
    }
    EXPECT_EQ(fewestMoves, 8);
}

TEST_P(PuzzleOnEachDevice, SlidingCarsRefuseWrongMovesAndKeepTheirPlacesWhenLeft) {
    begin([this] { addLot(stage); });
    const CubeManager& lot = *findComponent<CubeManager>();
    // Switched on by hand, so that finding it off shows that the console did it.
    fog().enabled = true;
    use("CarConsole");
    stepSeconds(0.5f);
    EXPECT_FALSE(hasControl());
    EXPECT_FALSE(fog().enabled);
    EXPECT_TRUE(std::ranges::all_of(lot.puzzleCubes, [](const auto& each) { return each->IsAtPositionA(); }))
        << "the press that opened it moved a car";

    // The van's way is blocked at the start, so it stays at A and a hint explains it.
    poke("RedVan");
    EXPECT_TRUE(showsHint("Santa/puzcar2"));
    EXPECT_TRUE(car("RedVan").IsAtPositionA());
    poke("YellowCar");
    // The second poke follows at once and is refused with another hint. The car still ends up at
    // B, as the next visit shows.
    poke("YellowCar");
    EXPECT_TRUE(showsHint("Santa/puzcar3"));

    choose("LeaveCars");
    waitForControl(1);
    EXPECT_EQ(mainCamera(), stage.player.view);
    EXPECT_FALSE(findObject("KEY1"));
    EXPECT_FALSE(stage.director->estaDentro);

    use("CarConsole");
    stepSeconds(1);
    EXPECT_EQ(car("YellowCar").object().position(), car("YellowCar").positionB->position());
    // With the yellow car's move from the first visit these seven make eight, the fewest that the
    // search finds. The yellow car is in the list because it has to go back on the way.
    for (const char* name : {"BlueCar", "GreenCar", "PurpleCar", "WhiteCar", "YellowCar", "OrangeCar", "RedVan"}) {
        poke(name);
        // Gives the car time to finish its slide before the next poke.
        stepSeconds(0.8f);
    }
    waitForControl(2);
    EXPECT_TRUE(stage.director->estaDentro);
    EXPECT_FALSE(findObject("CarConsole"));
    store("KEY1");
}

}  // namespace
}  // namespace vant
