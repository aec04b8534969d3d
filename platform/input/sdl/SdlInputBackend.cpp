#include "platform/input/sdl/SdlInputBackend.h"

#include <SDL.h>

#include <utility>

namespace Platform::Input {

SdlInputBackend::SdlInputBackend(Mapping mapping) : mapping_(std::move(mapping)) {}

SdlInputBackend::~SdlInputBackend() = default;

void SdlInputBackend::Poll() {}

void SdlInputBackend::Handle(const SDL_Event&) {}

}  // namespace Platform::Input
