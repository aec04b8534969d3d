#include "platform/device/Clipboard.h"

#include <SDL.h>

#include <cstring>
#include <mutex>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace Platform::Device {
namespace {

struct Held {
    std::mutex mutex;
    std::string text;
};

Held& State() {
    static Held held;
    static bool hooked = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] {
            std::lock_guard lock(held.mutex);
            held.text.clear();
        });
        return true;
    }();
    (void)hooked;
    return held;
}

}  // namespace

bool Clipboard::UsesWindow() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool Clipboard::SetText(std::string_view text) {
    if (text.size() > MaxBytes) {
        Platform::Core::Debug::LogWarning("[Clipboard] Refused a text larger than the clipboard takes");
        return false;
    }
    // SDL takes a C string: a NUL would cut the text short without saying so.
    if (text.find('\0') != std::string_view::npos) {
        Platform::Core::Debug::LogWarning("[Clipboard] Refused a text holding a NUL character");
        return false;
    }
    std::string copy(text);
    if (UsesWindow() && SDL_SetClipboardText(copy.c_str()) != 0) {
        Platform::Core::Debug::LogWarning(std::string("[Clipboard] The desktop refused the text: ") + SDL_GetError());
        return false;
    }
    auto& held = State();
    std::lock_guard lock(held.mutex);
    held.text = std::move(copy);
    return true;
}

std::string Clipboard::GetText() {
    if (UsesWindow()) {
        char* raw = SDL_GetClipboardText();
        if (!raw) return {};
        std::size_t length = strnlen(raw, MaxBytes + 1);
        std::string text;
        if (length <= MaxBytes)
            text.assign(raw, length);
        else
            Platform::Core::Debug::LogWarning("[Clipboard] Ignored a desktop text larger than the clipboard takes");
        SDL_free(raw);
        return text;
    }
    auto& held = State();
    std::lock_guard lock(held.mutex);
    return held.text;
}

}  // namespace Platform::Device
