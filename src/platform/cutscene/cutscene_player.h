#pragma once

#include "platform/animation/staged.h"
#include "platform/cutscene/script.h"

namespace vant {

class CameraRig;

/// Plays a cutscene in scaled time. Each cue fires once in a showing, however long the frames are.
class CutscenePlayer : public Staged {
public:
    CutscenePlayer() : Staged(Phase::Cutscenes) {}

    Cutscene cutscene;
    float speed = 1;
    bool playOnEnable = false;
    bool loops = false;
    /// It has run to its end. Not raised by stop.
    Event<> finished;

    /// From the start, also when it is playing. On an inactive object it waits to be activated.
    void play();
    /// Cues that have not fired never do. Disabling the player stops it too.
    void stop();
    /// Stops, and takes up the cutscene as it is now. Playing does this by itself.
    void rebuild();
    bool isPlaying() const { return playing_; }
    float time() const { return float(time_); }

    /// The tracks that something can be bound to: Cutscene::kCameraTrack when there are shots.
    std::vector<std::string> trackNames() const;
    /// An unknown track is an error. A camera track that is never bound uses the scene's first rig.
    void bind(std::string_view trackName, CameraRig& rig);
    Ref<CameraRig> boundRig() const { return rig_; }

private:
    void onEnable() override;
    void onDisable() override { stop(); }
    void advance(float seconds) override;

    bool runCues();
    bool updateOpenCues(float upTo);
    void runCamera();
    VirtualCamera& shotCamera();
    void aim(const Shot& shot, float share);
    void releaseCamera();
    void finish();

    std::shared_ptr<const Cutscene> showing_;
    bool playing_ = false;
    double time_ = 0;
    size_t nextCue_ = 0;
    size_t nextCameraCue_ = 0;
    std::vector<const Cutscene::Cue*> openCues_;
    Ref<CameraRig> rig_;
    Ref<VirtualCamera> shotCamera_;
    Ref<VirtualCamera> liveCamera_;
};

}  // namespace vant
