#include "platform/render/window/WorldView.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Render {
namespace {

using Platform::Math::Color;
using Platform::Math::Vector2;

constexpr int kWorldViewDiscSegments = 20;
constexpr float kWorldViewPi = 3.14159265358979f;

SDL_Color ToSdl(const Color& c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

WorldView::WorldView(SDL_Renderer* renderer) : renderer_(renderer) {}

void WorldView::AddSource(std::shared_ptr<IWorldViewSource> source) {
    if (source) sources_.push_back(std::move(source));
}

void WorldView::RemoveSource(const IWorldViewSource* source) {
    sources_.erase(std::remove_if(sources_.begin(), sources_.end(), [&](const auto& s) { return s.get() == source; }),
                   sources_.end());
}

void WorldView::AddTriangle(Vector2 a, Vector2 b, Vector2 c, const Color& color) {
    int first = static_cast<int>(vertices_.size());
    SDL_Color sdl = ToSdl(color);
    for (auto p : {a, b, c}) vertices_.push_back({{p.x, p.y}, sdl, {0, 0}});
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
}

void WorldView::AddLine(Vector2 a, Vector2 b, float width, const Color& color) {
    Vector2 d = b - a;
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 1e-4f) return;
    Vector2 n{-d.y / length * width / 2, d.x / length * width / 2};
    int first = static_cast<int>(vertices_.size());
    SDL_Color sdl = ToSdl(color);
    for (auto p : {a + n, b + n, b - n, a - n}) vertices_.push_back({{p.x, p.y}, sdl, {0, 0}});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void WorldView::AddDisc(Vector2 centre, float radius, const Color& color) {
    int first = static_cast<int>(vertices_.size());
    SDL_Color sdl = ToSdl(color);
    vertices_.push_back({{centre.x, centre.y}, sdl, {0, 0}});
    for (int i = 0; i < kWorldViewDiscSegments; ++i) {
        float a = 2 * kWorldViewPi * static_cast<float>(i) / kWorldViewDiscSegments;
        vertices_.push_back({{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)}, sdl, {0, 0}});
    }
    for (int i = 0; i < kWorldViewDiscSegments; ++i)
        indices_.insert(indices_.end(), {first, first + 1 + i, first + 1 + (i + 1) % kWorldViewDiscSegments});
}

void WorldView::Draw(const ScreenViewport& viewport) {
    drawnShapes_ = 0;
    shapes_.clear();
    bool active = false;
    for (const auto& source : sources_) {
        if (source->Collect(shapes_)) active = true;
        if (shapes_.size() > MaxShapes) shapes_.resize(MaxShapes);
    }
    if (!active || shapes_.empty()) return;

    // The ground area the shapes cover, fitted into the Screen with a margin.
    float minX = std::numeric_limits<float>::max(), minY = minX, maxX = -minX, maxY = -minX;
    auto grow = [&](Vector2 p, float r) {
        minX = std::min(minX, p.x - r);
        maxX = std::max(maxX, p.x + r);
        minY = std::min(minY, p.y - r);
        maxY = std::max(maxY, p.y + r);
    };
    for (const auto& s : shapes_) {
        switch (s.kind) {
            case WorldViewShape::Kind::Fill:
            case WorldViewShape::Kind::Outline:
                grow(s.a, 0);
                grow(s.b, 0);
                grow(s.c, 0);
                break;
            case WorldViewShape::Kind::Capsule:
                grow(s.a, s.radius);
                grow(s.b, s.radius);
                break;
            default:
                grow(s.a, s.radius);
                break;
        }
    }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return;
    float spanX = std::max(maxX - minX, 1.0f), spanY = std::max(maxY - minY, 1.0f);
    float screenW = static_cast<float>(viewport.screenWidth), screenH = static_cast<float>(viewport.screenHeight);
    float usableW = screenW * (1 - 2 * Margin), usableH = screenH * (1 - 2 * Margin);
    float perMetre = std::min(usableW / spanX, usableH / spanY) * viewport.scale;
    float centreX = (minX + maxX) / 2, centreY = (minY + maxY) / 2;
    float windowCentreX = viewport.x + viewport.scale * screenW / 2, windowCentreY = viewport.y + viewport.scale * screenH / 2;
    auto toWindow = [&](Vector2 p) -> Vector2 {
        return {windowCentreX + (p.x - centreX) * perMetre, windowCentreY - (p.y - centreY) * perMetre};
    };

    vertices_.clear();
    indices_.clear();
    float lineWidth = std::max(1.0f, 2.0f * viewport.scale);
    float marker = MarkerSize * viewport.scale / 2;
    for (const auto& s : shapes_) {
        switch (s.kind) {
            case WorldViewShape::Kind::Fill:
                AddTriangle(toWindow(s.a), toWindow(s.b), toWindow(s.c), s.color);
                break;
            case WorldViewShape::Kind::Outline:
                AddLine(toWindow(s.a), toWindow(s.b), lineWidth, s.color);
                AddLine(toWindow(s.b), toWindow(s.c), lineWidth, s.color);
                AddLine(toWindow(s.c), toWindow(s.a), lineWidth, s.color);
                break;
            case WorldViewShape::Kind::Circle:
                AddDisc(toWindow(s.a), std::max(s.radius * perMetre, 1.0f), s.color);
                break;
            case WorldViewShape::Kind::Capsule: {
                float r = std::max(s.radius * perMetre, 1.0f);
                AddDisc(toWindow(s.a), r, s.color);
                AddDisc(toWindow(s.b), r, s.color);
                AddLine(toWindow(s.a), toWindow(s.b), 2 * r, s.color);
                break;
            }
            case WorldViewShape::Kind::Marker: {
                Vector2 p = toWindow(s.a);
                AddTriangle({p.x - marker, p.y}, {p.x, p.y - marker}, {p.x + marker, p.y}, s.color);
                AddTriangle({p.x + marker, p.y}, {p.x, p.y + marker}, {p.x - marker, p.y}, s.color);
                break;
            }
        }
        ++drawnShapes_;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
}

}  // namespace Platform::Render
