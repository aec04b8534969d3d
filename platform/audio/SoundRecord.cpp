/*
 * Writes one sound record as a single line of text, leaving out the parts whose text is empty;
 * volume and pitch are in every line.
 */
#include "platform/audio/SoundRecord.h"

#include <sstream>

namespace Platform::Audio {

std::string SoundRecord::ToString() const {
    std::ostringstream out;
    out << (kind == Kind::Start ? "Start" : kind == Kind::Stop ? "Stop" : "Update") << ' ' << source;
    // The cue id depends on the sheet: with an empty sheet name even a nonzero id is left out.
    if (!sheet.empty()) out << ' ' << sheet << '/' << cueId;
    if (!cueName.empty()) out << ' ' << cueName;
    if (!category.empty()) out << " [" << category << ']';
    out << " volume=" << volume << " pitch=" << pitch;
    if (!listener.empty()) out << " listener=" << listener;
    for (const auto& [selector, label] : labels) out << ' ' << selector << '=' << label;
    for (const auto& [name, value] : controls) out << ' ' << name << ':' << value;
    return out.str();
}

}  // namespace Platform::Audio
