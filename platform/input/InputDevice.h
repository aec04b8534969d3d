#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/input/ButtonControl.h"
#include "platform/input/StickControl.h"

namespace Platform::Input {

// A device with its controls by path: a keyboard, a mouse, a gamepad, or a virtual gamepad that
// on-screen controls write. Of each layout the device used last is the current one.
class InputDevice {
public:
    // layout: "Gamepad", "Keyboard", "Mouse".
    InputDevice(std::string layout, bool isVirtual);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& layout() const { return layout_; }
    bool isVirtual() const { return virtual_; }

    const std::vector<std::unique_ptr<ButtonControl>>& buttons() const { return buttons_; }
    const std::vector<std::unique_ptr<StickControl>>& sticks() const { return sticks_; }

    // Appends every button control the control path matches (InputControlPath::Matches), in the
    // device's order; nothing for a path that names another layout.
    void FindButtons(const std::string& controlPath, std::vector<ButtonControl*>& result) const;
    // The first control of either kind that the path matches, or null.
    InputControl* FindControl(const std::string& controlPath) const;

    // When the device last had input, in the order of the frame: frame first, then writes in it.
    struct Stamp {
        int frame = -1;
        std::uint64_t sequence = 0;
        auto operator<=>(const Stamp&) const = default;
    };
    virtual Stamp lastUsed() const { return lastUsed_; }
    // Records input now (a write into one of its controls).
    void MarkUsed();

protected:
    ButtonControl& AddButton(std::string path, std::function<float()> source = {});
    StickControl& AddStick(std::string path, std::function<Platform::Math::Vector2()> source = {});
    void SetLastUsed(Stamp stamp) const { lastUsed_ = stamp; }
    // The button added index-th; std::out_of_range naming `what` past the end.
    ButtonControl& ButtonAt(std::size_t index, const char* what) const;

private:
    std::string layout_;
    bool virtual_;
    std::vector<std::unique_ptr<ButtonControl>> buttons_;
    std::vector<std::unique_ptr<StickControl>> sticks_;
    mutable Stamp lastUsed_;
    static constexpr std::size_t MaxCachedPaths = 256;
    mutable std::unordered_map<std::string, std::vector<ButtonControl*>> matches_;
};

}  // namespace Platform::Input
