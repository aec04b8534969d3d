#pragma once

namespace Orvik::Utils {

// The process-wide render-resolution controller: never renders above the device's own size.
class GameScreen {
public:
    static GameScreen& Instance();
    // Forgets the instance (the next Instance() reads the screen size again).
    static void ResetInstance();

    void SetHeight(float height);
    void SetScale(float scale);
    void SetScaleByHeight(float height);

    float CurrentScale() const { return currentScale; }
    float ActualScale() const { return actualScale; }
    int Width() const;
    int Height() const;

private:
    GameScreen();
    void Apply();

    int originalWidth;
    int originalHeight;
    float baseScale = 1.0f;
    float baseHeight = 0.0f;
    float currentScale = 1.0f;
    float actualScale = 1.0f;
};

}  // namespace Orvik::Utils
