#pragma once
#include "platform/math/Vector2.h"
#include "platform/render/UIDrawTransform.h"

namespace Platform::Render {

// Where the Screen (pixels from its bottom-left corner) lies in the window's drawing area (pixels
// from the top-left): scaled uniformly and centred, with bars where the aspects differ.
struct ScreenViewport {
    int screenWidth = 0;
    int screenHeight = 0;
    float x = 0.0f;  // the Screen's top-left corner in window pixels
    float y = 0.0f;
    float scale = 1.0f;

    // The largest centred fit of a Screen of that size into a drawing area of that size.
    static ScreenViewport Fit(int screenWidth, int screenHeight, int areaWidth, int areaHeight) {
        ScreenViewport v;
        v.screenWidth = screenWidth;
        v.screenHeight = screenHeight;
        if (screenWidth <= 0 || screenHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return v;
        float sx = static_cast<float>(areaWidth) / static_cast<float>(screenWidth);
        float sy = static_cast<float>(areaHeight) / static_cast<float>(screenHeight);
        v.scale = sx < sy ? sx : sy;
        v.x = (static_cast<float>(areaWidth) - v.scale * static_cast<float>(screenWidth)) / 2.0f;
        v.y = (static_cast<float>(areaHeight) - v.scale * static_cast<float>(screenHeight)) / 2.0f;
        return v;
    }

    // For a space whose points map to Screen pixels as screen = offset + scale * local.
    UIDrawTransform ToWindow(const Platform::Math::Vector2& offset, const Platform::Math::Vector2& localScale) const {
        UIDrawTransform t;
        t.offset = {x + scale * offset.x, y + scale * (static_cast<float>(screenHeight) - offset.y)};
        t.scale = {scale * localScale.x, -scale * localScale.y};
        return t;
    }

    // A window point to Screen pixels.
    Platform::Math::Vector2 WindowToScreen(float windowX, float windowY) const {
        if (scale <= 0) return {0, 0};
        return {(windowX - x) / scale, static_cast<float>(screenHeight) - (windowY - y) / scale};
    }
};

}  // namespace Platform::Render
