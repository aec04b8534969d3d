/*
 * Builds image meshes without drawing them and checks their geometry by two measures: the total
 * area of the triangles and the uv at each vertex. The tests make an image on a canvas of its own,
 * set its type and fill, and have BuildMesh write into an empty VertexHelper. The area shows how
 * much is covered, and the uvs show that the covered part still displays the right piece of the
 * sprite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture2D.h"
#include "platform/ui/VertexHelper.h"
#include "tests/platform/ui/UiFixture.h"

using namespace Platform::UI;
using Platform::Math::Rect;
using Platform::Math::Vector2;

namespace {

class ImageMeshTest : public Orvik::Testing::UiFixture {
protected:
    // A 200 x 100 image (a square one with `square`) showing the right half of a 64 x 32 texture.
    Image* MakeImage(bool square = false) {
        auto* go = Node("Image", RootCanvas("Canvas", 0)->transform(), square ? Vector2{100, 100} : Vector2{200, 100});
        auto* image = go->AddComponent<Image>();
        auto texture = std::make_shared<Texture2D>(64, 32, TextureFormat::RGBA32, false);
        // The sprite starts at pixel 32 of 64, so its u runs from 0.5 to 1 while v runs from 0 to
        // 1. A mesh that ignored the sprite's rectangle would start at u = 0 and fail.
        image->SetSprite(Sprite::Create(texture, Rect(32, 0, 32, 32), {0.5f, 0.5f}));
        return image;
    }
};

// Sums the triangles' areas by the cross product. The absolute value makes winding irrelevant, and
// overlapping triangles count twice, so a doubled mesh shows up as too large. An empty mesh gives
// 0.
float ImageMeshArea(const VertexHelper& mesh) {
    float area = 0;
    const auto& v = mesh.vertices();
    const auto& i = mesh.indices();
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        Vector2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// Every vertex's uv is where it lies on the image, mapped onto the sprite's half of the texture.
void ExpectImageUvsFollowPositions(const VertexHelper& mesh, const Rect& rect) {
    for (const auto& v : mesh.vertices()) {
        // Positions are taken relative to the rectangle's own corner, as it need not start at
        // zero. A vertex halfway across has fx = 0.5 and must have u = 0.75.
        float fx = (v.position.x - rect.x) / rect.width, fy = (v.position.y - rect.y) / rect.height;
        EXPECT_NEAR(v.uv.x, 0.5f + 0.5f * fx, 1e-4f);
        EXPECT_NEAR(v.uv.y, fy, 1e-4f);
    }
}

TEST_F(ImageMeshTest, SimpleAndSlicedImagesCoverTheRectangleWithTheSpritesUvs) {
    for (auto type : {Image::Type::Simple, Image::Type::Sliced}) {
        auto* image = MakeImage();
        image->type = type;
        VertexHelper mesh;
        image->BuildMesh(mesh);
        EXPECT_EQ(mesh.currentIndexCount(), 6);
        EXPECT_NEAR(ImageMeshArea(mesh), 200.0f * 100.0f, 0.01f);
        ExpectImageUvsFollowPositions(mesh, image->rectTransform()->rect());
    }
}

struct ImageFillCase {
    Image::FillMethod method;
    float amount;
    float areaShare;  // of the rectangle
    bool square;
};

TEST_F(ImageMeshTest, FilledImagesUncoverTheShareTheirFillAmountSays) {
    // The shares that end halfway through a quadrant use a square image, where the cut runs along
    // a diagonal: 0.625 of a turn is two and a half quadrants, 6250 of 10000 units.
    const ImageFillCase cases[] = {
        {Image::FillMethod::Horizontal, 0.5f, 0.5f, false},
        {Image::FillMethod::Vertical, 0.25f, 0.25f, false},
        {Image::FillMethod::Radial360, 0.25f, 0.25f, false},
        {Image::FillMethod::Radial360, 0.625f, 0.625f, true},
        {Image::FillMethod::Radial360, 1.0f, 1.0f, false},
        {Image::FillMethod::Radial180, 0.5f, 0.5f, false},
        {Image::FillMethod::Radial90, 0.5f, 0.5f, true},
        {Image::FillMethod::Radial90, 1.0f, 1.0f, false},
        {Image::FillMethod::Horizontal, 0.0f, 0.0f, false},
    };
    for (const auto& c : cases) {
        auto* image = MakeImage(c.square);
        image->type = Image::Type::Filled;
        image->fillMethod = c.method;
        image->SetFillAmount(c.amount);
        VertexHelper mesh;
        image->BuildMesh(mesh);
        Rect rect = image->rectTransform()->rect();
        SCOPED_TRACE("method " + std::to_string(static_cast<int>(c.method)) + " amount " + std::to_string(c.amount));
        EXPECT_NEAR(ImageMeshArea(mesh), c.areaShare * rect.width * rect.height, 1.0f);
        // With a fill of 0 there may be no vertices to check, so the area above decides that case.
        ExpectImageUvsFollowPositions(mesh, rect);
    }
}

}  // namespace
