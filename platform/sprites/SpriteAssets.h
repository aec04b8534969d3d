#pragma once

namespace Platform::Sprites {

// The asset types of pictures, for the addressable system:
// - "Sprite": a PNG file (the sprite covers the whole picture, pivot at the centre), or JSON for a
//   sprite without pixels: {"width": 128, "height": 128, "pivot": [0.5, 0.5]}.
// - "SpriteAtlas": JSON {"texture": "<key of a PNG sprite asset, listed as a dependency>",
//   "sprites": [{"name": "Gold", "rect": [x, y, width, height], "pivot": [0.5, 0.5]}, ...]}; without
//   "texture" each sprite gives "size": [width, height] instead of "rect" and has no pixels.
// Sprites are named after their address (atlas sprites after their own name). Sizes are bounded
// (ImageConversion's limits); a broken file fails the load.
class SpriteAssets {
public:
    // Registers the types once; every loader of pictures calls it first.
    static void EnsureRegistered();
};

}  // namespace Platform::Sprites
