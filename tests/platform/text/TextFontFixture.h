#pragma once
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/text/FontLibrary.h"
#include "platform/render/text/TextLayout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/testing/EngineFixture.h"

namespace Orvik::Testing {

// UTF-8 of one code point.
inline std::string TextUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// An engine and the installed font; every test skips with a message when no font is installed.
class TextFontFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fonts = &Platform::Render::FontLibrary::Default();
        if (!fonts->available()) GTEST_SKIP() << "no Japanese font installed (" << fonts->error() << "); set ORVIK_FONT or install fonts-ipafont-gothic";
    }

    Platform::Render::TextLayout Layout(const std::string& text, float width = 0, float height = 0, bool wrap = false,
                                        Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::UpperLeft,
                                        int fontSize = 20) {
        Platform::Render::TextLayout::Request request;
        request.text = text;
        request.fontSize = fontSize;
        request.width = width;
        request.height = height;
        request.wrap = wrap;
        request.alignment = alignment;
        return Platform::Render::TextLayout::Build(*fonts, request);
    }
    // The unwrapped width of `text` at the layouts' size.
    float WidthOf(const std::string& text) { return Layout(text).size().x; }

    // The inked characters of each line, lines told apart by their glyphs' tops.
    static std::vector<std::string> InkLines(const Platform::Render::TextLayout& layout) {
        std::vector<std::string> lines;
        float lastY = -1e9f;
        for (const auto& glyph : layout.glyphs()) {
            if (lines.empty() || glyph.y != lastY) lines.emplace_back();
            lastY = glyph.y;
            lines.back() += TextUtf8(glyph.code);
        }
        return lines;
    }

    // A text on a rectangle of `size` (local origin at its centre).
    Platform::UI::Text* MakeText(const std::string& value, Platform::Math::Vector2 size, int fontSize = 20) {
        auto* go = Platform::Core::GameObject::Create("Label");
        auto* rect = go->AddComponent<Platform::UI::RectTransform>();
        rect->SetSizeDelta(size);
        auto* text = go->AddComponent<Platform::UI::Text>();
        text->SetText(value);
        text->fontSize = fontSize;
        return text;
    }

    Platform::Render::FontLibrary* fonts = nullptr;
};

// A software renderer on a surface of its own: drawing needs no display.
class TextSoftwareCanvas {
public:
    TextSoftwareCanvas(int width, int height) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        Clear();
    }
    ~TextSoftwareCanvas() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    TextSoftwareCanvas(const TextSoftwareCanvas&) = delete;
    TextSoftwareCanvas& operator=(const TextSoftwareCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    void Clear() {
        if (!renderer_) return;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    // Call after Flush().
    SDL_Color At(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        const Uint32 p = reinterpret_cast<const Uint32*>(row)[x];
        return {static_cast<Uint8>((p >> 16) & 0xFF), static_cast<Uint8>((p >> 8) & 0xFF), static_cast<Uint8>(p & 0xFF), 255};
    }
    void Flush() const { SDL_RenderFlush(renderer_); }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    // The box around every pixel `match` takes (empty: right < left).
    template <class Match>
    SDL_Rect InkBox(Match match, int* count = nullptr) const {
        Flush();
        int left = width(), right = -1, top = height(), bottom = -1, n = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (match(At(x, y))) {
                    ++n;
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        if (count) *count = n;
        return {left, top, right - left + 1, bottom - top + 1};
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace Orvik::Testing
