/*
 * Works out which of a source's sounds still run by comparing start time and length with the
 * unscaled clock, so an end is noticed when someone asks. Labels and controls kept here are the
 * settings for later starts; AtomSource copies them into a playback as it begins. UpdateAll
 * reports back through the owning source's Record.
 */
#include "platform/audio/AtomPlayer.h"

#include "platform/audio/AtomSource.h"
#include "platform/audio/SoundRecord.h"
#include "platform/core/Time.h"

namespace Platform::Audio {
namespace {

// A looping sound never ends. Otherwise a sound started at 10.0 with length 2.5 has ended at
// exactly 12.5, and one of length 0 at once.
bool Ended(const AtomPlayer::Playback& playback, double now) {
    return !playback.loop && now - playback.startedAt >= playback.length;
}

}  // namespace

AtomPlayer::Status AtomPlayer::GetStatus() const {
    if (!started_) return Status::Stop;
    const double now = Platform::Core::Time::unscaledTimeAsDouble();
    for (const auto& playback : playbacks_)
        if (!Ended(playback, now)) return Status::Playing;
    return Status::PlayEnd;
}

void AtomPlayer::SetSelectorLabel(const std::string& selector, const std::string& label) { labels_[selector] = label; }

void AtomPlayer::SetParameterControl(const std::string& name, float value) {
    controls_[name] = value;
    // Controls shape the playing sounds at once.
    const double now = Platform::Core::Time::unscaledTimeAsDouble();
    for (auto& playback : playbacks_)
        if (!Ended(playback, now)) playback.controls[name] = value;
}

void AtomPlayer::UpdateAll() {
    const double now = Platform::Core::Time::unscaledTimeAsDouble();
    for (auto& playback : playbacks_) {
        if (Ended(playback, now)) continue;
        // Both maps are replaced whole before recording, so the Update record carries the new
        // settings.
        playback.labels = labels_;
        playback.controls = controls_;
        owner_->Record(SoundRecord::Kind::Update, playback);
    }
}

std::vector<AtomPlayer::Playback> AtomPlayer::Playing() const {
    std::vector<Playback> out;
    const double now = Platform::Core::Time::unscaledTimeAsDouble();
    for (const auto& playback : playbacks_)
        if (!Ended(playback, now)) out.push_back(playback);
    return out;
}

}  // namespace Platform::Audio
