#include "platform/render/text/Utf8Reader.h"

#include "platform/core/Utf8.h"

namespace Platform::Render {

char32_t Utf8Reader::Next() {
    if (done()) return Replacement;
    const auto sequence = Platform::Core::Utf8::At(text_, at_);
    if (sequence.length) {
        at_ += sequence.length;
        return sequence.codePoint;
    }
    // A malformed sequence reads as one replacement; the byte that broke it starts the next read.
    at_ += Platform::Core::Utf8::MalformedSpan(text_, at_);
    return Replacement;
}

}  // namespace Platform::Render
