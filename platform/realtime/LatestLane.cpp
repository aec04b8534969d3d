/*
 * Carries the latest words of many objects as changes against an earlier frame, for the sending
 * and the receiving side. Both keep a ring of frames in ascending tick order. Write codes against
 * the frame last acknowledged and keeps a frame of what it sent; Acknowledge moves that base
 * forward; Read rebuilds a frame from the base a record names and keeps it as the newest. Frames
 * share their blocks of words by pointer, so a block must not change once a frame holds it.
 */
#include "platform/realtime/LatestLane.h"

#include <algorithm>
#include <string>

#include "platform/realtime/WireProtocol.h"

namespace Platform::Realtime {
namespace {

constexpr std::uint8_t kHasBase = 1;
constexpr std::uint8_t kHasInputAck = 2;

bool ById(const LaneFrame::Entry& entry, std::uint32_t id) { return entry.first < id; }

}  // namespace

const LaneFrame::Words* LaneFrame::Find(std::uint32_t id) const {
    auto it = std::lower_bound(objects.begin(), objects.end(), id, ById);
    return it != objects.end() && it->first == id ? &it->second : nullptr;
}

// A binary search by age, position 0 being the oldest frame; it relies on Keep being called with
// rising ticks.
const LaneFrame* LatestLane::Find(std::uint32_t tick) const {
    std::size_t low = 0, high = count_;
    while (low < high) {
        std::size_t middle = (low + high) / 2;
        if (At(middle).tick < tick) low = middle + 1;
        else high = middle;
    }
    return low < count_ && At(low).tick == tick ? &At(low) : nullptr;
}

// Hands out the spare entry list emptied but with its capacity, so a new frame need not allocate.
LaneFrame LatestLane::TakeSpare() {
    LaneFrame frame;
    frame.objects = std::move(spare_);
    frame.objects.clear();
    spare_ = {};
    return frame;
}

void LatestLane::Keep(LaneFrame frame) {
    if (ring_.empty()) ring_.resize(History);
    if (count_ == History) DropOldest();
    // The slot after the newest frame, wrapping round; the drop above made it free when the ring
    // was full.
    ring_[(first_ + count_) % History] = std::move(frame);
    ++count_;
}

// Returns a block to the pool only when this is its last holder. A block that a newer frame shares
// has a count of 2 and is just released. The pool's size is bounded.
void LatestLane::Recycle(LaneFrame::Words& words) {
    // Only a receiver's blocks are its own; a sender's come from its caller.
    if (newest_ && words && words.use_count() == 1 && wordPool_.size() < 2 * MaxWords)
        wordPool_.push_back(std::const_pointer_cast<std::vector<std::uint32_t>>(std::move(words)));
    words.reset();
}

// Offers the blocks to the pool before the list is cleared, then keeps the list as the spare if it
// has more room than the present one.
void LatestLane::DropOldest() {
    auto& oldest = ring_[first_];
    for (auto& entry : oldest.objects) Recycle(entry.second);
    oldest.objects.clear();
    if (oldest.objects.capacity() > spare_.capacity()) spare_ = std::move(oldest.objects);
    oldest.objects = {};
    first_ = (first_ + 1) % History;
    --count_;
}

bool LatestLane::Write(NetworkWriter& w, std::uint32_t tick, const LaneFrame& current,
                       std::optional<std::uint16_t> inputAck, std::size_t limit, std::span<const std::uint32_t> skip) {
    // Find answers null once the acknowledged frame has left the ring; the objects then go whole
    // until a newer acknowledgement.
    const LaneFrame* base = acked_ ? Find(*acked_) : nullptr;
    if (base && (base->tick >= tick || tick - base->tick > MaxBaseAge)) base = nullptr;
    std::size_t start = w.Size();
    w.WriteU16(static_cast<std::uint16_t>(tick));
    w.WriteU8(static_cast<std::uint8_t>((base ? kHasBase : 0) | (inputAck ? kHasInputAck : 0)));
    if (base) w.WriteU8(static_cast<std::uint8_t>(tick - base->tick));
    if (inputAck) w.WriteU16(*inputAck);
    // Notes the words the receiver will hold after this record, which for an object left out for
    // lack of room are the base's and not the current ones. Later changes are computed against it.
    LaneFrame sent = TakeSpare();
    sent.tick = tick;
    bool entries = false;
    bool full = false;
    std::size_t inBase = 0;
    for (const auto& [id, words] : current.objects) {
        if (std::binary_search(skip.begin(), skip.end(), id)) continue;
        // Both frames ascend by id: the base's entry is found walking along.
        const LaneFrame::Words* held = nullptr;
        if (base) {
            const auto& objects = base->objects;
            while (inBase < objects.size() && objects[inBase].first < id) ++inBase;
            if (inBase < objects.size() && objects[inBase].first == id && objects[inBase].second->size() == words->size())
                held = &objects[inBase].second;
        }
        // The same block means the same words, so an untouched object costs no comparison.
        if (held && *held == words) {
            sent.objects.emplace_back(id, words);
            continue;
        }
        if (full) {
            // Left for a later tick: the receiver keeps what it had.
            if (held) sent.objects.emplace_back(id, *held);
            continue;
        }
        std::size_t before = w.Size();
        if (held) {
            const auto& old = **held;
            std::uint64_t mask = 0;
            for (std::size_t i = 0; i < words->size(); ++i)
                if ((*words)[i] != old[i]) mask |= std::uint64_t{1} << i;
            // Another block with equal words: nothing is written, but the new block is noted so
            // that the pointer test can succeed next time.
            if (mask == 0) {
                sent.objects.emplace_back(id, words);
                continue;
            }
            // The low bit tells the two forms apart: object 5 is written as 10 for a change and 11
            // for a whole copy.
            w.WriteVarU64(std::uint64_t{id} << 1);
            w.WriteVarU64(mask);
            for (std::size_t i = 0; i < words->size(); ++i)
                if (mask & (std::uint64_t{1} << i)) w.WriteVarI32(static_cast<std::int32_t>((*words)[i] - old[i]));
        } else {
            w.WriteVarU64(std::uint64_t{id} << 1 | 1);
            w.WriteU8(static_cast<std::uint8_t>(words->size()));
            for (auto word : *words) w.WriteVarI32(static_cast<std::int32_t>(word));
        }
        // The size is known only after writing, so an entry that passes the limit is cut off
        // again. With a limit of 100, an entry of 15 bytes after 90 takes the record back to 90,
        // and later changed objects are not tried.
        if (w.Size() - start > limit) {
            w.Truncate(before);
            full = true;
            if (held) sent.objects.emplace_back(id, *held);
            continue;
        }
        entries = true;
        sent.objects.emplace_back(id, words);
    }
    // An input acknowledgement alone is worth a record. Without one the header is taken back and
    // no frame is kept, so this tick cannot become a base.
    if (!entries && !inputAck) {
        w.Truncate(start);
        sent.objects.clear();
        spare_ = std::move(sent.objects);
        return false;
    }
    Keep(std::move(sent));
    // Frames older than the acknowledged one are never a base again.
    while (acked_ && count_ > 1 && At(0).tick < *acked_) DropOldest();
    return true;
}

// Takes only a newer tick whose frame is still in the ring; late, repeated or unknown
// acknowledgements leave the base as it is.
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
    out.tick = 0;
    out.inputAck.reset();
    out.entries.clear();
    // Read before the tests that answer false, so the caller gets the input acknowledgement even
    // from a late record or one whose base is gone.
    if (flags & kHasInputAck) out.inputAck = r.ReadU16();
    out.tick = WireProtocol::ExtendTick(low, newest_.value_or(referenceTick));
    if (newest_ && out.tick <= *newest_) return false;
    const LaneFrame* base = age ? Find(out.tick - *age) : nullptr;
    if (age && !base) return false;

    LaneFrame frame = TakeSpare();
    frame.tick = out.tick;
    // Copies pointers, not words: objects the record does not name go on sharing the base's
    // blocks.
    if (base) frame.objects.assign(base->objects.begin(), base->objects.end());
    // A sender names objects by ascending id, so a repeat shows as an id not above the last one;
    // only then are the names looked up.
    named_.clear();
    std::set<std::uint32_t> unordered;
    bool ascending = true;
    auto keepSpare = [&] {
        frame.objects.clear();
        spare_ = std::move(frame.objects);
    };
    try {
        while (!r.AtEnd()) {
            auto key = r.ReadVarU64();
            auto rawId = key >> 1;
            if (rawId == 0 || rawId > 0xFFFFFFFFull) throw MalformedMessageException("a lane entry for no object");
            const auto id = static_cast<std::uint32_t>(rawId);
            // For ids 3, 7, 5 the 5 moves 3 and 7 into the set and is accepted; another 3 after it
            // is refused.
            if (ascending && !named_.empty() && id <= named_.back()) {
                ascending = false;
                unordered.insert(named_.begin(), named_.end());
            }
            if (ascending) named_.push_back(id);
            else if (!unordered.insert(id).second) throw MalformedMessageException("an object twice in one lane record");
            auto it = std::lower_bound(frame.objects.begin(), frame.objects.end(), id, ById);
            const bool held = it != frame.objects.end() && it->first == id;
            // Changed words go into a block of their own, as the base frame still holds the old
            // one and may serve again.
            std::shared_ptr<std::vector<std::uint32_t>> fresh;
            if (!wordPool_.empty()) {
                fresh = std::move(wordPool_.back());
                wordPool_.pop_back();
            } else {
                fresh = std::make_shared<std::vector<std::uint32_t>>();
            }
            auto& words = *fresh;
            if (key & 1) {
                auto count = r.ReadU8();
                if (count == 0 || count > MaxWords)
                    throw MalformedMessageException("a lane entry of " + std::to_string(count) + " words");
                words.resize(count);
                for (auto& word : words) word = static_cast<std::uint32_t>(r.ReadVarI32());
            } else {
                auto mask = r.ReadVarU64();
                if (!held && forgotten_.count(id)) {
                    // The numbers of a forgotten object must still be read, one for each set bit,
                    // or the next entry would start at the wrong place.
                    for (auto bits = mask; bits; bits &= bits - 1) r.ReadVarI32();
                    continue;
                }
                if (!held) throw MalformedMessageException("a lane change for an object the base lacks");
                words.assign(it->second->begin(), it->second->end());
                // Three words allow masks 1 to 7. The size test comes first because shifting a
                // 64-bit value by 64 is undefined.
                if (mask == 0 || (words.size() < 64 && (mask >> words.size()) != 0))
                    throw MalformedMessageException("a lane mask beyond the object's words");
                for (std::size_t i = 0; i < words.size(); ++i)
                    if (mask & (std::uint64_t{1} << i)) words[i] += static_cast<std::uint32_t>(r.ReadVarI32());
            }
            // A whole copy of a forgotten object is dropped only here, after its words have been
            // read past.
            if (forgotten_.count(id)) continue;
            LaneFrame::Words shared = std::move(fresh);
            if (held) it->second = shared;
            else frame.objects.insert(it, LaneFrame::Entry{id, shared});
            out.entries.emplace_back(id, std::move(shared));
            if (frame.objects.size() > MaxObjects) throw MalformedMessageException("a lane frame of too many objects");
        }
    } catch (...) {
        // The ring and newest_ are still untouched, so a malformed record leaves the held frames
        // as they were.
        keepSpare();
        out.entries.clear();
        throw;
    }
    Keep(std::move(frame));
    newest_ = out.tick;
    return true;
}

LaneFrame::Words LatestLane::Held(std::uint32_t id) const {
    if (count_ == 0) return nullptr;
    const auto* words = At(count_ - 1).Find(id);
    return words ? *words : nullptr;
}

// Removes the object from every held frame, so no later record builds on its old words, and makes
// Read pass over its entries from now on.
void LatestLane::Forget(std::uint32_t id) {
    for (std::size_t i = 0; i < count_; ++i) {
        auto& objects = ring_[(first_ + i) % History].objects;
        auto it = std::lower_bound(objects.begin(), objects.end(), id, ById);
        if (it != objects.end() && it->first == id) objects.erase(it);
    }
    forgotten_.insert(id);
    // Bounds the list; an id dropped from it is treated by Read like any other again.
    if (forgotten_.size() > MaxObjects) forgotten_.erase(forgotten_.begin());
}

}  // namespace Platform::Realtime
