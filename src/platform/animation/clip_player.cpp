/*
 * Plays one clip at a time from a list, without fades. play() only picks the clip and sets the
 * playhead; the pose follows in the next advance(), which first binds clips added since the last
 * one.
 */
#include "platform/animation/clip_player.h"

namespace vant {

ClipPlayer& ClipPlayer::add(Clip clip) {
    clips_.push_back({std::move(clip)});
    return *this;
}

void ClipPlayer::play(std::string_view name, float speed) {
    const auto found = std::ranges::find_if(clips_, [&](const Entry& entry) { return entry.clip.name() == name; });
    if (found == clips_.end()) {
        logError("'{}' has no clip '{}'", object().path(), name);
        return;
    }
    current_ = &*found;
    // Played backwards, a clip has to start from its end.
    playhead_ = {.time = speed < 0 ? found->clip.length() : 0};
    speed_ = speed;
    playing_ = true;
}

void ClipPlayer::play() { play(clips_.empty() ? std::string_view() : clips_.front().clip.name()); }

std::string_view ClipPlayer::clipName() const { return current_ ? current_->clip.name() : std::string_view(); }

void ClipPlayer::onEnable() {
    Staged::onEnable();
    if (playOnEnable) play();
}

void ClipPlayer::bindNewClips() {
    for (; boundClips_ < clips_.size(); ++boundClips_) {
        clips_[boundClips_].binding = puppet_.bind(clips_[boundClips_].clip, object());
    }
}

void ClipPlayer::advance(float seconds) {
    if (!playing_) return;
    bindNewClips();
    const std::vector<std::string> passed = playhead_.advance(current_->clip, seconds * speed_);
    // Settled before the events are raised, so a listener that calls play() is not stopped again.
    // The final pose is still applied below.
    playing_ = !playhead_.ended;
    puppet_.pose(current_->clip, current_->binding, playhead_.time);
    events_.raise(passed);
}

}  // namespace vant
