#include "platform/render/text/TextRenderer.h"

#include <SDL.h>

#include "platform/ui/Text.h"

namespace Platform::Render {

struct TextRenderer::State {
    SDL_Renderer* renderer = nullptr;
};

TextRenderer::TextRenderer(SDL_Renderer* renderer) : state_(std::make_unique<State>()) { state_->renderer = renderer; }

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontLibrary&) : TextRenderer(renderer) {}

TextRenderer::~TextRenderer() = default;

void TextRenderer::Draw(const Platform::UI::Text&, const UIDrawTransform&, const Platform::Math::Color&) {}

}  // namespace Platform::Render
