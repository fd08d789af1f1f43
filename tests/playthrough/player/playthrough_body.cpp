/*
 * Walks, looks and handles things with the player's body. approach asks vantagesOf for places from
 * which a ray would hit the thing, walks to one, takes the posture, aims, and then checks with the
 * real view. walkTo plans its path anew each time round, and opens a door or takes one frame's
 * step towards the next corner. A catch leaves these walks as an exception, after the controls are
 * released. A level must be loaded, since the player, camera and interaction instances are used
 * without a check outside hasControl.
 */
#include "common/tags.h"
#include "flow/game/GameGestor.h"
#include "platform/input.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/renderer.h"
#include "player/camera/CamController.h"
#include "player/core/TarniPlayer.h"
#include "player/doors/Puerta.h"
#include "player/doors/PuertaSimple.h"
#include "player/interaction/BaseInteraccion.h"
#include "player/interaction/InteractionManagerScript.h"
#include "playthrough/player/playthrough.h"

namespace vant {
namespace {

constexpr int kCrouchArea = 6;
// The eye heights above the feet let vantagesOf work out what he would see from a place before he
// goes there.
constexpr float kStandingEyeHeight = 1.65f;
constexpr float kCrouchedEyeHeight = 0.7f;
/// Mouse and gamepad cannot look further up or down than 60 degrees.
constexpr float kSteepestLook = 56;

InteractionManagerScript& interaction() { return *InteractionManagerScript::Instance; }
Object& view() { return *CamController::instance->camTransform; }

// Uses the layers of the game's own interaction, so whatever blocks that blocks this as well. The
// second point gives only the direction; the ray may hit beyond it, up to the reach.
std::optional<RayHit> look(Vec3 from, Vec3 toward, float reach) {
    return castRay({from, toward - from}, reach, interaction().interactionLayerMask);
}

// Half a step beside the crouching area still counts as in it.
bool isInVent(Vec3 point) { return nearestNavPoint(point, 0.45f, maskOfArea(kCrouchArea)).has_value(); }

/// The middle of a collider, and places towards its sides in case the middle is hidden.
std::vector<Vec3> aimPoints(const Collider& collider) {
    // The middle comes first because vantagesOf takes the first point that works. The others lie
    // 0.35 of the size away from it: on a box 1 m high, 0.15 m below the top.
    const Bounds bounds = collider.bounds();
    std::vector<Vec3> points{bounds.center()};
    for (Vec3 side : {kUp, kLeft, kRight, kForward, kBack, kDown})
        points.push_back(bounds.center() + side * bounds.size() * 0.35f);
    return points;
}

std::vector<Vec3> standingPlacesAround(Vec3 point) {
    std::vector<Vec3> places;
    // Four rings of 16 directions give up to 64 places. Each is moved to the nearest walkable
    // ground within 3 m, so some may coincide, and whether they can be reached is left to the
    // caller.
    for (float radius : {0.7f, 1.1f, 1.5f, 2.2f}) {
        for (float yaw = 0; yaw < 360; yaw += 22.5f) {
            const Vec3 wish = point + euler(0, yaw, 0) * kForward * radius;
            if (const auto ground = nearestNavPoint(wish, 3)) places.push_back(ground->position);
        }
    }
    return places;
}

/// Paths know nothing of people. Held up by one, he tries either side, and backs off to draw them from a doorway.
Vec3 sidestep(Vec3 ahead, float secondsHeldUp) {
    constexpr float kBeforeTrying = 1.5f, kEachTry = 1.2f, kAsideSeconds = 0.4f;
    constexpr float kTurns[] = {-100, 100, 180, -100, 100};
    const float trying = secondsHeldUp - kBeforeTrying;
    if (trying < 0) return {};
    // After 4.2 s held up he has been trying for 2.7 s, which is the third try: 2.7 / 1.2 gives
    // index 2, the 180 that backs off.
    const float turn = kTurns[size_t(trying / kEachTry) % std::size(kTurns)];
    // Stepping aside fills only the first 0.4 s of a try, and the rest goes straight ahead again
    // to see whether the way is free. Backing off lasts the whole try.
    if (std::fmod(trying, kEachTry) > (turn == 180 ? kEachTry : kAsideSeconds)) return {};
    // An offset for the caller to add to the corner, which swings the goal round his feet. With a
    // corner 3 m ahead, 180 degrees gives 6 m backwards and so a goal 3 m behind him.
    return euler(0, turn, 0) * flat(ahead) - flat(ahead);
}

Refs<Object> usablePartsOf(Object& thing) {
    if (thing.get<BaseInteraccion>()) return {thing};
    Refs<Object> parts;
    for (const auto& part : thing.getAllInChildren<BaseInteraccion>()) parts.push_back(part->object());
    // A thing without any interaction stands for itself, so that a bare collider can be approached
    // too.
    return parts.empty() ? Refs<Object>{thing} : parts;
}

}  // namespace

Vec3 Playthrough::feet() const {
    // Not the player's own feet point, which rises off the floor when he crouches.
    const Object& body = TarniPlayer::Instance->object();
    return body.position() + kDown * (body.get<CharacterController>()->height() / 2);
}

bool Playthrough::hasControl() const {
    // Menus have neither of these, and the lines below rely on them.
    if (!InteractionManagerScript::Instance || !GameGestor::Instance) return false;
    const ControlPlayer& body = *CamController::instance->CtrlPlayer;
    return interaction().currentInteractionState == eInteractionState::FREE && body.enabled && !body.playerFrozen &&
           CamController::instance->canLook && !GameGestor::Instance->enemigoSucces &&
           GameGestor::Instance->jugadas > 0;
}

void Playthrough::checkNotCaught(std::string_view doing) {
    if (!GameGestor::Instance->enemigoSucces) return;
    // Released first, so that whoever catches the exception does not go on with a walk still held.
    controller_->letGo();
    throw Caught(fmt::format("caught at ({:.1f}, {:.1f}, {:.1f}) while {}", feet().x, feet().y, feet().z, doing));
}

void Playthrough::checkStillHolds(const Ref<Object>& carried, std::string_view doing) {
    // Only what has left his hands for afterPlayer counts as taken. A thing that he threw or put
    // away on the way is no robbery.
    if (!carried || interaction().currentHeldObject == carried || interaction().afterPlayer != carried) return;
    // A full catch goes first, since it must come out as Caught and not as Robbed.
    checkNotCaught(doing);
    controller_->letGo();
    throw Robbed(fmt::format("'{}' was taken from his hands at ({:.1f}, {:.1f}, {:.1f}) while {}", carried->name,
                             feet().x, feet().y, feet().z, doing));
}

Vec2 Playthrough::turnToward(Vec3 point) const {
    // Yaw is the angle about y and pitch the one about x, hence the swapped order. deltaAngle goes
    // the short way round: from 350 to 10 degrees is 20, not -340.
    const Vec3 now = view().angles(), wanted = toEuler(lookRotation(point - view().position()));
    return {deltaAngle(now.y, wanted.y), deltaAngle(now.x, wanted.x)};
}

void Playthrough::face(Vec3 point) {
    constexpr float kOnTarget = 0.4f;
    constexpr int kMostFrames = 300;
    controller_->move({}, false);
    // Gives up quietly after 300 frames or when looking is taken away, so a caller that needs the
    // aim has to check it.
    for (int i = 0; i < kMostFrames && length(turnToward(point)) > kOnTarget && CamController::instance->canLook; ++i) {
        dealWithInterruption();
        // Asks for all that is left each time; the device turns as far as it can in a frame and
        // the next round corrects the rest.
        controller_->turn(turnToward(point));
        stepFrames();
    }
    controller_->letGo();
    stepFrames(2);
}

void Playthrough::crouch(bool down) {
    constexpr float kEasingSeconds = 0.4f;
    // The same press goes down and up, so pressing it in the wanted posture would undo it.
    if (TarniPlayer::Instance->sentado == down || CamController::instance->CtrlPlayer->soyRoomba) return;
    controller_->letGo();
    press(Verb::Crouch);
    // The eyes move with the posture, and an aim taken before they rest would be off.
    stepSeconds(kEasingSeconds);
}

void Playthrough::watchOut() {
    if (!onTheWay || watchingOut_) return;
    // onTheWay may walk, and a walk calls this again; the flag stops the recursion. It is cleared
    // by the deleter, so also when a catch throws out of the call.
    const std::unique_ptr<bool, void (*)(bool*)> busy(&(watchingOut_ = true), [](bool* flag) { *flag = false; });
    onTheWay();
}

bool Playthrough::openDoorOnTheWay(Vec3 corner) {
    constexpr float kArmsLength = 1.3f, kSwingSeconds = 0.65f;
    const Vec3 chest = feet() + kUp;
    // Looks just past the corner and never further than an arm's length. With the corner 0.5 m
    // away it reaches 0.95 m, which leaves a door further on alone.
    const auto hit = look(chest, corner + kUp, std::min(kArmsLength, distance(flat(chest), flat(corner)) + 0.45f));
    if (!hit) return false;
    const Ref<Puerta> hinged = hit->object().getInParents<Puerta>();
    const Ref<PuertaSimple> sliding = hit->object().getInParents<PuertaSimple>();
    const auto isShut = [&] {
        return hinged ? hinged->isClosed : sliding && sliding->currentDoorState == PuertaSimple::eDoorState::CLOSED;
    };
    // No path leads through a locked door, which has lost its tag, but one may end beside it.
    if (!isShut() || (hinged && hinged->object().tag == tags::Untagged)) return false;

    // Turning takes frames, so the state of the door is read again afterwards.
    face({hit->point.x, view().position().y - 0.2f, hit->point.z});
    // An enemy may have got there first.
    if (isShut() && !(hinged && hinged->isActive)) press(Verb::Use);
    stepSeconds(kSwingSeconds);
    // Tells walkTo to plan again instead of taking a step on the old path.
    return true;
}

void Playthrough::stepToward(Vec3 corner, float remaining) {
    constexpr float kRunBeyond = 2, kSlowWithin = 0.6f;
    const Vec3 heading = normalized(flat(corner - feet()));
    // Ducks half a metre before the vent begins. When leaving, he stands up only once the place
    // half a metre behind him is clear as well, and in between he keeps his posture.
    if (isInVent(feet()) || isInVent(feet() + heading * 0.5f)) {
        crouch(true);
    } else if (!isInVent(feet() - heading * 0.5f)) {
        crouch(false);
    }
    const Vec2 turn = turnToward(view().position() + heading);
    // The way to go as seen from the present view, so he walks right while still turning: a corner
    // 90 degrees to the right gives (1, 0), a pure sidestep.
    const Vec2 direction{std::sin(radians(turn.x)), std::cos(radians(turn.x))};
    controller_->turn(turn);
    // Slows down over the last 0.6 m so as not to overshoot: 0.3 m from the goal the tilt is 0.7.
    // He runs only with more than 2 m to go and the goal within about 45 degrees of the view.
    controller_->move(direction * lerp(0.4f, 1, remaining / kSlowWithin),
                      running && remaining > kRunBeyond && direction.y > 0.7f);
    stepFrames();
}

void Playthrough::walkTo(Vec3 place, float within) {
    constexpr float kPatienceSeconds = 8, kCornerReach = 0.2f;
    const std::string doing = fmt::format("walking to ({:.1f}, {:.1f}, {:.1f})", place.x, place.y, place.z);
    logInfo("> {}", doing);
    checkNotCaught(doing);
    waitForControl();
    const Ref<Object> carried = interaction().currentHeldObject;

    float shortest = kInfinity, lastProgress = gameTime();
    while (hasControl()) {
        if (dealWithInterruption()) lastProgress = gameTime();
        const float beforeWatching = gameTime();
        watchOut();
        // Time has passed, so onTheWay may have led him elsewhere and the old distance means
        // nothing. Infinity makes the next measurement count as progress.
        if (gameTime() > beforeWatching) shortest = kInfinity;
        checkStillHolds(carried, doing);
        // Watching out can itself cost him control.
        if (!hasControl()) break;
        const NavPath path = findPath(feet(), place);
        const bool isComplete = path.status == PathStatus::Complete;
        const float remaining =
            path.corners.empty() ? kInfinity : path.length() + length(flat(path.corners[0] - feet()));
        // A partial path may end close by without reaching the place, so it never counts as
        // arrival.
        if (isComplete && remaining <= within) break;
        // Progress is 0.1 m gained. A complete path more than 3 m longer than the best, say 9 m
        // after 5, means that the way itself has changed, and the count starts afresh.
        if (remaining < shortest - 0.1f || (isComplete && remaining > shortest + 3)) {
            shortest = remaining;
            lastProgress = gameTime();
        }
        // An empty path has to stop here, because the search below needs at least one corner.
        if (gameTime() - lastProgress > kPatienceSeconds || path.corners.empty()) {
            giveUp(fmt::format("{} while {}", isComplete ? "blocked" : "no way", doing));
        }

        // A thumb that landed while something covered the stick has to land again.
        if (gameTime() - lastProgress > 1 && frameNumber() % 60 == 0) controller_->letGo(), stepFrames();

        const auto isAhead = [&](Vec3 corner) { return length(flat(corner - feet())) > kCornerReach; };
        // The search leaves out the last corner and falls back on it, so there is a goal even when
        // every corner is within reach.
        const auto next = std::find_if(path.corners.begin(), path.corners.end() - 1, isAhead);
        if (!openDoorOnTheWay(*next))
            stepToward(*next + sidestep(*next - feet(), gameTime() - lastProgress), remaining);
    }
    controller_->letGo();
    stepFrames(2);
    // The loop also ends when control is lost. A catch must not pass for an arrival, whereas a
    // cutscene may.
    checkNotCaught(doing);
    checkStillHolds(carried, doing);
}

void Playthrough::walkTo(const Target& place, float within) {
    const Refs<Object> found = place.candidates();
    if (found.empty()) giveUp(fmt::format("there is no '{}' to walk to", place.name()));
    // Takes the first of that name, not the nearest.
    walkTo(found.front()->position(), within);
}

void Playthrough::walkStraightTo(Vec3 place) {
    constexpr float kWithin = 0.15f, kPatienceSeconds = 8;
    const auto remaining = [&] { return length(flat(place - feet())); };
    waitForControl();
    for (float start = unscaledTime(); hasControl() && remaining() > kWithin;) {
        if (dealWithInterruption()) start = unscaledTime();
        // Counts the whole way and not the progress, so the place must be within 8 s of walking.
        if (unscaledTime() - start > kPatienceSeconds) {
            controller_->letGo();
            giveUp("blocked while walking straight ahead");
        }
        stepToward(place, remaining());
    }
    controller_->letGo();
    stepFrames(2);
}

std::vector<Playthrough::Vantage> Playthrough::vantagesOf(const Target& thing) const {
    constexpr float kReachToSpare = 0.25f, kCrouchingCost = 30, kOffCentreCost = 3;
    std::vector<Vantage> vantages;
    const auto consider = [&](Object& part, const Collider& collider, Vec3 stand) {
        const Ref<BaseInteraccion> usable = part.get<BaseInteraccion>();
        // Capped at 3 m, with some to spare for standing not quite on the spot: an interaction
        // distance of 5 gives 2.75, and a part without one gets 1.75.
        const float reach = std::min(usable ? usable->interactionDistance : 2, 3.0f) - kReachToSpare;
        // Standing is tried first, and the first aim that works ends the search, so a place yields
        // at most one vantage for each collider.
        for (const bool crouched : {false, true}) {
            if (!crouched && isInVent(stand)) continue;
            const Vec3 eyes = stand + kUp * (crouched ? kCrouchedEyeHeight : kStandingEyeHeight);
            for (Vec3 aim : aimPoints(collider)) {
                const auto hit = look(eyes, aim, reach);
                if (std::abs(90 - angleBetween(aim - eyes, kUp)) > kSteepestLook) continue;
                // The ray must meet this very collider first; anything else is in the way.
                if (!hit || hit->collider.get() != &collider) continue;
                const NavPath path = findPath(feet(), stand);
                // Without a path to the place, no other aim from it can help.
                if (path.status != PathStatus::Complete) return;
                // In metres of walking, more or less. A 5 m path to a spot 1.2 m away, crouched
                // and aiming off the middle, costs 5 + 2.4 + 30 + 3 = 40.4, so he crouches only
                // where standing places are far or lacking.
                const float cost = path.length() + 2 * hit->distance + (crouched ? kCrouchingCost : 0) +
                                   (aim == collider.bounds().center() ? 0 : kOffCentreCost);
                return vantages.push_back({stand, aim, part, cost, crouched});
            }
        }
    };
    for (const Ref<Object>& candidate : thing.candidates()) {
        for (const Ref<Object>& part : usablePartsOf(*candidate)) {
            for (const Ref<Collider>& collider : part->getAll<Collider>()) {
                if (!collider->isRunning()) continue;
                for (Vec3 stand : standingPlacesAround(collider->bounds().center())) consider(*part, *collider, stand);
            }
        }
    }
    std::ranges::stable_sort(vantages, {}, &Vantage::cost);
    return vantages;
}

void Playthrough::approach(const Target& thing) {
    constexpr size_t kAttempts = 6;
    logInfo("> approaching {}", thing.name());
    checkNotCaught("about to approach " + thing.name());
    waitForControl();
    for (size_t attempt = 0; attempt < kAttempts; ++attempt) {
        // Looked for anew each time: things roll, doors swing and people get in the way.
        const std::vector<Vantage> vantages = vantagesOf(thing);
        if (vantages.empty()) {
            // Uses up an attempt, and gives whatever hides the thing time to move.
            stepSeconds(0.5f);
            continue;
        }
        // Each failure moves on to the next cheapest place, and the last one is repeated when
        // there are fewer places than attempts.
        const Vantage& vantage = vantages[std::min(attempt, vantages.size() - 1)];
        walkTo(vantage.stand, 0.2f);
        crouch(vantage.crouched);
        face(vantage.aim);
        checkNotCaught("approaching " + thing.name());
        // The plan assumed eye heights and an exact stand; this looks along the view that he
        // really has.
        const auto hit = look(view().position(), view().position() + view().forward(), interaction().interactionRange);
        if (!vantage.thing || !hit || vantage.thing != hit->object()) continue;
        // If the thing can be used, the game must agree that he is looking at it. For a bare
        // collider the ray is enough.
        if (!vantage.thing->get<BaseInteraccion>() || interaction().GetLookedAtObject() == vantage.thing) return;
    }
    giveUp(fmt::format("'{}' {}", thing.name(),
                       thing.candidates().empty() ? "is not there" : "cannot be reached and seen"));
}

void Playthrough::poke(const Target& collider) {
    if (!input::isPointerWanted()) approach(collider);
    const Refs<Object> found = collider.candidates();
    if (found.empty()) giveUp(fmt::format("there is no '{}' to press", collider.name()));
    // Asked again, because the walk took time and the pointer may have been freed meanwhile.
    if (!input::isPointerWanted()) return press(Verb::Use);

    Ref<Camera> front;
    for (const Ref<Camera>& camera : findComponents<Camera>()) {
        // A camera with a target draws into that and not on the screen. Of the rest that show the
        // layer, the one with the greatest depth draws on top, so its view gives the pixel.
        const bool showsIt = camera->isRunning() && !camera->target && camera->layers.has(found.front()->layer());
        if (showsIt && (!front || camera->depth >= front->depth)) front = camera;
    }
    controller_->pointAt(Vec2(front->worldToScreen(found.front()->getInChildren<Collider>()->bounds().center())));
}

void Playthrough::throwAt(Vec3 point, float speed) {
    constexpr float kGravity = 9.81f;
    if (!interaction().HasObjectInHand()) giveUp("there is nothing in his hands to throw");
    // Before the distance is measured, since standing up raises the eyes.
    crouch(false);
    const float flight = distance(view().position(), point) / speed;
    // A throw of 8 m at 8 m/s flies 1 s and drops 9.81 / 2 = 4.9 m, so he aims that far above the
    // point. The flight is reckoned along the straight line, which is close enough for flat
    // throws.
    face(point + kUp * (kGravity * flight * flight / 2));
    press(Verb::Throw);
    if (interaction().HasObjectInHand()) giveUp("the throw was refused");
}

}  // namespace vant
