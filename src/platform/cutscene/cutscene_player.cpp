/*
 * Plays a private copy of a cutscene. An advance moves the time, fires the cues that are due,
 * poses the camera for the current shot and, at the end, finishes or loops. Callbacks may stop or
 * restart the player, so the address of showing_ serves as the mark of a showing: once it differs,
 * the running loops give up. Open cues point into that copy and must not outlive it.
 */
#include "platform/cutscene/cutscene_player.h"

#include "platform/animation/spline.h"
#include "platform/cutscene/camera_rig.h"
#include "platform/scheduler/clock.h"

namespace vant {

void CutscenePlayer::play() {
    rebuild();
    playing_ = true;
}

void CutscenePlayer::stop() {
    // All state is reset before a callback runs, so one that calls stop or play meets a player
    // already at rest. `stopped` keeps the cues alive for the loops below.
    const bool isCutShort = std::exchange(playing_, false);
    const size_t begunCues = std::exchange(nextCue_, 0);
    time_ = 0;
    nextCameraCue_ = 0;
    releaseCamera();
    const auto stopped = std::exchange(showing_, nullptr);
    for (const Cutscene::Cue* cue : std::exchange(openCues_, {})) {
        if (cue->end) guarded(this, cue->end);
    }
    // Goes through every cue that has begun, not just the open ones. After a natural end playing_
    // is already false, so nothing is interrupted.
    for (size_t i = 0; isCutShort && i < begunCues; ++i) {
        if (const auto& interrupt = stopped->cues()[i].interrupt) guarded(this, interrupt);
    }
}

void CutscenePlayer::rebuild() {
    stop();
    // A copy, so edits to the public cutscene cannot move the cues that openCues_ points to; they
    // count from the next play or rebuild.
    showing_ = std::make_shared<const Cutscene>(cutscene);
}

std::vector<std::string> CutscenePlayer::trackNames() const {
    if (cutscene.cameraCues().empty()) return {};
    return {std::string(Cutscene::kCameraTrack)};
}

void CutscenePlayer::bind(std::string_view trackName, CameraRig& rig) {
    if (trackName != Cutscene::kCameraTrack) {
        logError("The cutscene of '{}' has no track '{}'", object().path(), trackName);
        return;
    }
    // The old rig is released first, or it would stay forced. The new one gets its camera when the
    // next camera cue falls due.
    if (rig_.get() != &rig) releaseCamera();
    rig_ = rig;
}

void CutscenePlayer::onEnable() {
    Staged::onEnable();
    if (playOnEnable) play();
}

void CutscenePlayer::advance(float seconds) {
    if (!playing_ || seconds <= 0) return;
    // Kept alive here, because a cue may stop or restart this player.
    const std::shared_ptr<const Cutscene> showing = showing_;
    time_ += seconds * speed;
    const bool isOver = time_ + Clock::kSlack >= showing->length();
    // Cutscene::add keeps the length at or beyond the end of each cue, so this last frame closes
    // them all.
    if (isOver) time_ = showing->length();

    if (!runCues()) return;
    guarded(this, [&] { runCamera(); });
    if (isOver) finish();
}

/// False when a cue has ended this showing.
bool CutscenePlayer::runCues() {
    // advance holds the old copy, so a restart cannot be given the same address and pass for this
    // showing.
    const Cutscene* showing = showing_.get();
    const float now = float(time_ + Clock::kSlack);
    // Say a frame goes from 1 to 2 s with a cue open over 0 to 4 and another starting at 1.5. The
    // first is updated to a share of 0.375, the second begins, then both are brought up to 2 s.
    while (nextCue_ < showing->cues().size() && showing->cues()[nextCue_].from <= now) {
        const Cutscene::Cue& cue = showing->cues()[nextCue_++];
        // What was under way gets as far as this cue first, so that a long frame keeps the order of things.
        if (!updateOpenCues(cue.from)) return false;
        // Opened before it begins, so that if its begin stops the player, its end still runs.
        if (cue.update || cue.end) openCues_.push_back(&cue);
        if (cue.begin) guarded(this, cue.begin);
        if (showing_.get() != showing) return false;
    }
    return updateOpenCues(now);
}

bool CutscenePlayer::updateOpenCues(float upTo) {
    const Cutscene* showing = showing_.get();
    // Works on a copy of the list, because finished cues are erased and callbacks may clear it.
    for (const Cutscene::Cue* cue : std::vector(openCues_)) {
        const bool isOver = upTo >= cue->to;
        // A cue without length goes straight to 1 and does not reach inverseLerp with an empty
        // range.
        if (cue->update) guarded(this, [&] { cue->update(isOver ? 1 : inverseLerp(cue->from, cue->to, upTo)); });
        if (showing_.get() != showing) return false;
        if (!isOver) continue;
        // Erased before its end runs, so a stop from inside that call does not run it a second
        // time.
        std::erase(openCues_, cue);
        if (cue->end) guarded(this, cue->end);
        if (showing_.get() != showing) return false;
    }
    return true;
}

void CutscenePlayer::runCamera() {
    const std::vector<Cutscene::CameraCue>& cues = showing_->cameraCues();
    const size_t before = nextCameraCue_;
    while (nextCameraCue_ < cues.size() && cues[nextCameraCue_].at <= time_ + Clock::kSlack) ++nextCameraCue_;
    if (nextCameraCue_ == 0) return;

    // After a long frame only the latest due cue is shown. With cues at 0, 4 and 5 s and the time
    // at 4.5, this is the one at 4, half way through.
    const Cutscene::CameraCue& cue = cues[nextCameraCue_ - 1];
    if (nextCameraCue_ != before) {
        if (!cue.camera) shotCamera().object().get<CameraNoise>()->amplitudeGain = cue.shot.shake;
        liveCamera_ = cue.camera ? cue.camera : Ref(shotCamera());
        if (!rig_) rig_ = findComponent<CameraRig>(Search::IncludingInactive);
        // This merely records the camera. The rig runs in a later phase, when aim below has
        // already posed it.
        if (rig_) rig_->cutTo(*liveCamera_, cue.shot.blend);
    }
    const float end = nextCameraCue_ < cues.size() ? cues[nextCameraCue_].at : showing_->length();
    if (!cue.camera) aim(cue.shot, eased(cue.shot.ease, inverseLerp(cue.at, end, time())));
}

VirtualCamera& CutscenePlayer::shotCamera() {
    if (!shotCamera_) {
        const Wiring wiring;
        Object& holder = object().addChild("Shot camera");
        holder.add<CameraNoise>();
        shotCamera_ = holder.add<VirtualCamera>();
        // Disabled, it cannot win by priority and shows only while a rig is forced to it.
        shotCamera_->enabled = false;
    }
    return *shotCamera_;
}

void CutscenePlayer::aim(const Shot& shot, float share) {
    std::vector<Vec3> places;
    for (const Spot* spot : {&shot.from, &shot.via, &shot.to}) {
        // Read anew in each frame, so a shot tied to an object moves along with it.
        if (*spot) places.push_back(spot->position());
    }
    VirtualCamera& camera = shotCamera();
    Object& holder = camera.object();
    if (!places.empty()) holder.setPosition(Spline(places).at(share));
    if (shot.lookAt) {
        const Vec3 first = shot.lookAt.position();
        holder.lookAt(shot.panTo ? lerp(first, shot.panTo.position(), share) : first);
        // Roll is added after lookAt has set the rotation afresh; on its own it would build up
        // from frame to frame.
        holder.rotate({0, 0, shot.roll});
    }
    camera.fieldOfView = lerp(shot.fieldOfView, shot.zoomTo.value_or(shot.fieldOfView), share);
}

void CutscenePlayer::releaseCamera() {
    if (rig_ && liveCamera_) rig_->release(*liveCamera_);
    liveCamera_ = nullptr;
}

void CutscenePlayer::finish() {
    // Cleared before play, whose stop would otherwise take this for a showing cut short and run
    // the interrupts.
    playing_ = false;
    if (loops) {
        play();
        // play has released the camera, so the first shot is taken up now rather than a frame
        // later.
        guarded(this, [&] { runCamera(); });
    } else if (!showing_->holdsLastShot()) {
        releaseCamera();
    }
    finished();
}

}  // namespace vant
