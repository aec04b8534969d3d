#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::Device {

// The system clipboard. While SDL's video is up (a window is open) the text goes to and comes from
// the desktop's clipboard; headless it is a text held in the process, which tests read. The held
// text follows every accepted SetText either way and is cleared when the engine shuts down.
class Clipboard {
public:
    // Larger texts are refused, in both directions.
    static constexpr std::size_t MaxBytes = 1u << 20;

    // False (nothing changes) for a text over MaxBytes or one the desktop refused.
    static bool SetText(std::string_view text);
    // Empty when nothing was copied, or the desktop's text is over MaxBytes.
    static std::string GetText();
    // Whether the desktop's clipboard is the one in use now.
    static bool UsesWindow();
};

}  // namespace Platform::Device
