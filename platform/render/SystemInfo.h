#pragma once
#include "platform/render/RenderTextureFormat.h"

namespace Platform::Render {

// What the device's graphics support. Headless, every format is supported unless a test says not.
class SystemInfo {
public:
    static bool SupportsRenderTextureFormat(RenderTextureFormat format);
    static void SetRenderTextureFormatSupported(RenderTextureFormat format, bool supported);
    // Back to every format supported.
    static void ResetSupport();
};

}  // namespace Platform::Render
