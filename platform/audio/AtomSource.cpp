/*
 * Turns starts and stops of cues into playbacks on the source's player and records in the
 * SoundRecorder. The player is made once, by Update or by Play, whichever first finds the
 * middleware initialised. Play then needs a loaded sheet that has the cue. AtomPlayer shares the
 * playback list and calls Record for its own updates.
 */
#include "platform/audio/AtomSource.h"

#include <algorithm>

#include "platform/audio/AtomListener.h"
#include "platform/audio/AudioMiddleware.h"
#include "platform/audio/CueSheet.h"
#include "platform/audio/SoundRecorder.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Platform::Audio {

AtomSource::AtomSource() = default;
AtomSource::~AtomSource() = default;

void AtomSource::Update() {
    if (!player_ && AudioMiddleware::IsInitialized()) player_ = std::make_unique<AtomPlayer>(*this);
}

void AtomSource::SetListener(AtomListener* listener) {
    listener_ = listener;
    // Remembered apart from the reference, so that a listener destroyed later can be told from one
    // never set or set to null.
    hadListener_ = listener != nullptr;
}

void AtomSource::Play(std::int32_t cueId) {
    // A start in the frame the source was added still finds its player.
    if (!player_ && AudioMiddleware::IsInitialized()) player_ = std::make_unique<AtomPlayer>(*this);
    if (!player_) {
        Platform::Core::Debug::LogWarning("[AtomSource] no player yet", gameObject());
        return;
    }
    const auto& sheet = cue_.acbAsset;
    if (!sheet || !sheet->IsLoaded()) {
        Platform::Core::Debug::LogWarning("[AtomSource] cue sheet not loaded", gameObject());
        return;
    }
    const CueSheet::Cue* cue = sheet->FindCue(cueId);
    if (!cue) {
        Platform::Core::Debug::LogWarning("[AtomSource] no cue " + std::to_string(cueId) + " in " + sheet->name(), gameObject());
        return;
    }
    const double now = Platform::Core::Time::unscaledTimeAsDouble();
    // Ended sounds go, so a long-lived looping player keeps a short list.
    std::erase_if(player_->playbacks_, [now](const AtomPlayer::Playback& p) { return !p.loop && now - p.startedAt >= p.length; });
    // The initialisers follow the field order of Playback. Labels and controls are copied, so a
    // later SetSelectorLabel does not touch this sound until UpdateAll runs.
    AtomPlayer::Playback playback{sheet, cue->id, cue->name, now, cue->length, cue->loop, player_->labels_, player_->controls_};
    player_->started_ = true;
    player_->playbacks_.push_back(playback);
    Record(SoundRecord::Kind::Start, playback);
}

// Sounds that already ended get no Stop record. Clearing started_ brings the status back to Stop;
// a sound that runs out by itself leaves it at PlayEnd.
void AtomSource::Stop() {
    if (!player_) return;
    const double now = Platform::Core::Time::unscaledTimeAsDouble();
    for (const auto& playback : player_->playbacks_)
        if (playback.loop || now - playback.startedAt < playback.length) Record(SoundRecord::Kind::Stop, playback);
    player_->playbacks_.clear();
    player_->started_ = false;
}

void AtomSource::Record(SoundRecord::Kind kind, const AtomPlayer::Playback& playback) const {
    SoundRecord record;
    record.kind = kind;
    record.frame = Platform::Core::Time::frameCount();
    record.source = gameObject() ? gameObject()->name() : std::string();
    record.sheet = playback.sheet ? playback.sheet->name() : std::string();
    record.cueId = playback.cueId;
    record.cueName = playback.cueName;
    // A playback does not carry its category, so the cue is looked up again in the sheet the
    // playback holds.
    const CueSheet::Cue* cue = playback.sheet ? playback.sheet->FindCue(playback.cueId) : nullptr;
    record.category = cue ? cue->category : std::string();
    // The volume is worked out when the record is made: source volume 0.5 with category volume 0.4
    // gives 0.2. A cue without a category counts as 1, and later volume changes show only in later
    // records.
    record.volume = volume_ * (record.category.empty() ? 1.0f : AudioMiddleware::GetCategoryVolume(record.category));
    record.pitch = pitch_;
    if (auto* listener = listener_.get(); listener && listener->gameObject()) record.listener = listener->gameObject()->name();
    record.labels = playback.labels;
    record.controls = playback.controls;
    SoundRecorder::Add(std::move(record));
}

}  // namespace Platform::Audio
