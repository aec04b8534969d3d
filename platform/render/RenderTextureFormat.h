/*
 * Names texture formats by fixed numbers that are neither contiguous nor listed in order.
 */
#pragma once

namespace Platform::Render {

enum class RenderTextureFormat { ARGB32 = 0, Depth = 1, ARGBHalf = 2, Default = 7, RFloat = 14, RGHalf = 13 };

}  // namespace Platform::Render
