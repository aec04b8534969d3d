/*
 * Answers format support from a process-wide set of exclusions, so an empty set means full
 * support, and marking a format twice has no further effect.
 */
#include "platform/render/SystemInfo.h"

#include <set>

namespace Platform::Render {

namespace {
// Built on first use, so it also works during static initialisation elsewhere.
std::set<RenderTextureFormat>& Unsupported() {
    static std::set<RenderTextureFormat> formats;
    return formats;
}
}  // namespace

bool SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat format) { return !Unsupported().contains(format); }

void SystemInfo::SetRenderTextureFormatSupported(RenderTextureFormat format, bool supported) {
    if (supported) {
        Unsupported().erase(format);
    } else {
        Unsupported().insert(format);
    }
}

void SystemInfo::ResetSupport() { Unsupported().clear(); }

}  // namespace Platform::Render
