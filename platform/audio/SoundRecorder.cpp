/*
 * Keeps sound records and the sinks that watch them in one static state, built at first use. Add
 * shows a record to the sinks before storing it, so a sink that reads Records does not find it
 * there yet.
 */
#include "platform/audio/SoundRecorder.h"

#include <map>

#include "platform/core/Engine.h"

namespace Platform::Audio {
namespace {

struct RecorderState {
    std::vector<SoundRecord> records;
    std::map<int, SoundRecorder::Sink> sinks;
    int nextId = 1;
};

RecorderState& State() {
    static RecorderState state;
    return state;
}

}  // namespace

void SoundRecorder::Add(SoundRecord record) {
    auto& state = State();
    // Copies, so a sink may remove itself.
    const auto sinks = state.sinks;
    for (const auto& [id, sink] : sinks) sink(record);
    // With 4096 records held, the oldest 2048 go in one erase and the push leaves 2049, so the
    // costly shift is not paid on each call.
    if (state.records.size() >= kMaxRecords) state.records.erase(state.records.begin(), state.records.begin() + kMaxRecords / 2);
    state.records.push_back(std::move(record));
}

const std::vector<SoundRecord>& SoundRecorder::Records() { return State().records; }

void SoundRecorder::Clear() { State().records.clear(); }

int SoundRecorder::AddSink(Sink sink) {
    auto& state = State();
    state.sinks[state.nextId] = std::move(sink);
    return state.nextId++;
}

void SoundRecorder::RemoveSink(int id) { State().sinks.erase(id); }

}  // namespace Platform::Audio
