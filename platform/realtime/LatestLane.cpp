#include "platform/realtime/LatestLane.h"

#include <algorithm>
#include <string>

#include "platform/realtime/WireProtocol.h"

namespace Platform::Realtime {
namespace {

constexpr std::uint8_t kHasBase = 1;
constexpr std::uint8_t kHasInputAck = 2;

}  // namespace

const LaneFrame* LatestLane::Find(std::uint32_t tick) const {
    auto it = std::lower_bound(frames_.begin(), frames_.end(), tick,
                               [](const LaneFrame& f, std::uint32_t t) { return f.tick < t; });
    return it != frames_.end() && it->tick == tick ? &*it : nullptr;
}

bool LatestLane::Write(NetworkWriter& w, std::uint32_t tick, const LaneFrame& current,
                       std::optional<std::uint16_t> inputAck, std::size_t limit) {
    const LaneFrame* base = acked_ ? Find(*acked_) : nullptr;
    if (base && (base->tick >= tick || tick - base->tick > MaxBaseAge)) base = nullptr;
    std::size_t start = w.Size();
    w.WriteU16(static_cast<std::uint16_t>(tick));
    w.WriteU8(static_cast<std::uint8_t>((base ? kHasBase : 0) | (inputAck ? kHasInputAck : 0)));
    if (base) w.WriteU8(static_cast<std::uint8_t>(tick - base->tick));
    if (inputAck) w.WriteU16(*inputAck);
    LaneFrame sent;
    sent.tick = tick;
    bool entries = false;
    bool full = false;
    for (const auto& [id, words] : current.objects) {
        const LaneFrame::Words* held = nullptr;
        if (base) {
            auto it = base->objects.find(id);
            if (it != base->objects.end() && it->second->size() == words->size()) held = &it->second;
        }
        if (held && *held == words) {
            sent.objects.emplace(id, words);
            continue;
        }
        if (full) {
            // Left for a later tick: the receiver keeps what it had.
            if (held) sent.objects.emplace(id, *held);
            continue;
        }
        std::size_t before = w.Size();
        if (held) {
            const auto& old = **held;
            std::uint64_t mask = 0;
            for (std::size_t i = 0; i < words->size(); ++i)
                if ((*words)[i] != old[i]) mask |= std::uint64_t{1} << i;
            if (mask == 0) {
                sent.objects.emplace(id, words);
                continue;
            }
            w.WriteVarU64(std::uint64_t{id} << 1);
            w.WriteVarU64(mask);
            for (std::size_t i = 0; i < words->size(); ++i)
                if (mask & (std::uint64_t{1} << i)) w.WriteVarI32(static_cast<std::int32_t>((*words)[i] - old[i]));
        } else {
            w.WriteVarU64(std::uint64_t{id} << 1 | 1);
            w.WriteU8(static_cast<std::uint8_t>(words->size()));
            for (auto word : *words) w.WriteVarI32(static_cast<std::int32_t>(word));
        }
        if (w.Size() - start > limit) {
            w.Truncate(before);
            full = true;
            if (held) sent.objects.emplace(id, *held);
            continue;
        }
        entries = true;
        sent.objects.emplace(id, words);
    }
    if (!entries && !inputAck) {
        w.Truncate(start);
        return false;
    }
    frames_.push_back(std::move(sent));
    // Frames older than the acknowledged one are never a base again.
    while (frames_.size() > History || (acked_ && frames_.size() > 1 && frames_.front().tick < *acked_))
        frames_.pop_front();
    return true;
}

void LatestLane::Acknowledge(std::uint32_t tick) {
    if (acked_ && tick <= *acked_) return;
    if (Find(tick)) acked_ = tick;
}

bool LatestLane::Read(NetworkReader r, std::uint32_t referenceTick, LaneRecord& out) {
    auto low = r.ReadU16();
    auto flags = r.ReadU8();
    if (flags & ~(kHasBase | kHasInputAck)) throw MalformedMessageException("unknown lane flags");
    std::optional<std::uint8_t> age;
    if (flags & kHasBase) {
        age = r.ReadU8();
        if (*age == 0) throw MalformedMessageException("a lane base of the record's own tick");
    }
    out = LaneRecord{};
    if (flags & kHasInputAck) out.inputAck = r.ReadU16();
    out.tick = WireProtocol::ExtendTick(low, newest_.value_or(referenceTick));
    if (newest_ && out.tick <= *newest_) return false;
    const LaneFrame* base = age ? Find(out.tick - *age) : nullptr;
    if (age && !base) return false;

    LaneFrame frame;
    frame.tick = out.tick;
    if (base) frame.objects = base->objects;
    std::set<std::uint32_t> named;
    while (!r.AtEnd()) {
        auto key = r.ReadVarU64();
        auto id = key >> 1;
        if (id == 0 || id > 0xFFFFFFFFull) throw MalformedMessageException("a lane entry for no object");
        if (!named.insert(static_cast<std::uint32_t>(id)).second)
            throw MalformedMessageException("an object twice in one lane record");
        std::vector<std::uint32_t> words;
        if (key & 1) {
            auto count = r.ReadU8();
            if (count == 0 || count > MaxWords) throw MalformedMessageException("a lane entry of " + std::to_string(count) + " words");
            words.resize(count);
            for (auto& word : words) word = static_cast<std::uint32_t>(r.ReadVarI32());
        } else {
            auto mask = r.ReadVarU64();
            auto it = frame.objects.find(static_cast<std::uint32_t>(id));
            if (it == frame.objects.end() && forgotten_.count(static_cast<std::uint32_t>(id))) {
                for (auto bits = mask; bits; bits &= bits - 1) r.ReadVarI32();
                continue;
            }
            if (it == frame.objects.end()) throw MalformedMessageException("a lane change for an object the base lacks");
            words = *it->second;
            if (mask == 0 || (words.size() < 64 && (mask >> words.size()) != 0))
                throw MalformedMessageException("a lane mask beyond the object's words");
            for (std::size_t i = 0; i < words.size(); ++i)
                if (mask & (std::uint64_t{1} << i)) words[i] += static_cast<std::uint32_t>(r.ReadVarI32());
        }
        if (forgotten_.count(static_cast<std::uint32_t>(id))) continue;
        auto shared = std::make_shared<const std::vector<std::uint32_t>>(std::move(words));
        frame.objects[static_cast<std::uint32_t>(id)] = shared;
        out.entries.emplace_back(static_cast<std::uint32_t>(id), std::move(shared));
        if (frame.objects.size() > MaxObjects) throw MalformedMessageException("a lane frame of too many objects");
    }
    frames_.push_back(std::move(frame));
    while (frames_.size() > History) frames_.pop_front();
    newest_ = out.tick;
    return true;
}

LaneFrame::Words LatestLane::Held(std::uint32_t id) const {
    if (frames_.empty()) return nullptr;
    auto it = frames_.back().objects.find(id);
    return it == frames_.back().objects.end() ? nullptr : it->second;
}

void LatestLane::Forget(std::uint32_t id) {
    for (auto& frame : frames_) frame.objects.erase(id);
    forgotten_.insert(id);
    if (forgotten_.size() > MaxObjects) forgotten_.erase(forgotten_.begin());
}

}  // namespace Platform::Realtime
