#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/audio/SoundRecord.h"

namespace Platform::Audio {

// What the middleware would have made sound, newest last, bounded to the latest kMaxRecords; sinks
// see each record as it is made (the client's --sound-log).
class SoundRecorder {
public:
    static constexpr std::size_t kMaxRecords = 4096;
    using Sink = std::function<void(const SoundRecord&)>;

    static void Add(SoundRecord record);
    static const std::vector<SoundRecord>& Records();
    static void Clear();
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

}  // namespace Platform::Audio
