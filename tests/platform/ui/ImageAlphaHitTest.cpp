#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Platform::UI;
using Platform::Math::Rect;
using Platform::Math::Vector2;

namespace {

// A 4 x 2 texture whose alpha rises left to right (0, 127, 128, 255) on the bottom row; the top
// row is clear, so a point mapped upside down misses.
std::shared_ptr<Texture2D> GradientTexture() {
    auto texture = std::make_shared<Texture2D>(4, 2, TextureFormat::RGBA32, false);
    std::vector<std::uint8_t> rgba(4 * 2 * 4, 255);
    const std::uint8_t alphas[4] = {0, 127, 128, 255};
    for (int x = 0; x < 4; ++x) {
        rgba[x * 4 + 3] = alphas[x];
        rgba[(4 + x) * 4 + 3] = 0;
    }
    texture->LoadRawTextureData(std::move(rgba));
    return texture;
}

class ImageAlphaHitTest : public Orvik::Testing::UiFixture {
protected:
    // The object a pointer at `point` lands on first, or null.
    Platform::Core::GameObject* TopHit(Vector2 point) const {
        auto hits = events->RaycastAll(point);
        return hits.empty() ? nullptr : hits.front().gameObject.get();
    }
};

// The image is 400 x 100 on the screen's centre; the probes sit on its lower half, one over each
// quarter of its width.
TEST_F(ImageAlphaHitTest, APointerCountsOnlyWhereTheSpritesAlphaReachesTheThreshold) {
    struct Case {
        std::string name;
        std::function<std::shared_ptr<Sprite>()> sprite;
        float threshold;
        std::array<bool, 4> hits;
    };
    auto whole = [] { return Sprite::Create(GradientTexture(), Rect(0, 0, 4, 1), {0.5f, 0.5f}); };
    const std::vector<Case> cases = {
        {"threshold 0 keeps the whole rectangle", whole, 0.0f, {true, true, true, true}},
        {"threshold 0.5", whole, 0.5f, {false, false, true, true}},
        {"threshold 1 takes only opaque pixels", whole, 1.0f, {false, false, false, true}},
        {"an atlas sprite maps onto its own rectangle",
         [] { return Sprite::Create(GradientTexture(), Rect(2, 0, 2, 1), {0.5f, 0.5f}); }, 1.0f,
         {false, false, true, true}},
        {"a sprite without pixels is opaque", [] { return Sprite::CreateWithoutTexture({4, 1}); }, 1.0f,
         {true, true, true, true}},
        {"no sprite is opaque", [] { return std::shared_ptr<Sprite>(); }, 1.0f, {true, true, true, true}},
    };
    auto* canvas = RootCanvas("Canvas", 0);
    auto* image = Node("Image", canvas->transform(), {400, 100})->AddComponent<Image>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetSprite(c.sprite());
        image->alphaHitTestMinimumThreshold = c.threshold;
        for (int i = 0; i < 4; ++i) {
            auto* hit = TopHit({1050.0f + 100.0f * static_cast<float>(i), 520.0f});
            EXPECT_EQ(hit == image->gameObject(), c.hits[i]) << "probe " << i;
        }
    }
}

TEST_F(ImageAlphaHitTest, TheTopRowOfTheTextureIsTheTopOfTheImage) {
    auto* image = Node("Image", RootCanvas("Canvas", 0)->transform(), {400, 100})->AddComponent<Image>();
    image->SetSprite(Sprite::Create(GradientTexture(), Rect(0, 0, 4, 2), {0.5f, 0.5f}));
    image->alphaHitTestMinimumThreshold = 1.0f;
    // Over the opaque pixel at the right end of the bottom row, then the clear one above it.
    EXPECT_EQ(TopHit({1399.0f, 530.0f}), image->gameObject());
    EXPECT_EQ(TopHit({1399.0f, 560.0f}), nullptr);
}

}  // namespace
