/*
 * Owns a device's buttons and sticks and resolves control paths to them. Button look-ups go
 * through a cache keyed by the path text, which holds empty results too, while the search for a
 * single control scans the buttons and then the sticks each time. Adding a button doesn't clear
 * the cache, so a device must add its buttons before the first look-up.
 */
#include "platform/input/InputDevice.h"

#include <stdexcept>
#include <utility>

#include "platform/input/InputControlPath.h"
#include "platform/input/InputDevices.h"

namespace Platform::Input {

InputDevice::InputDevice(std::string layout, bool isVirtual) : layout_(std::move(layout)), virtual_(isVirtual) {}

void InputDevice::FindButtons(const std::string& controlPath, std::vector<ButtonControl*>& result) const {
    // A device's controls never change, so what a path matches is worked out once.
    auto cached = matches_.find(controlPath);
    if (cached == matches_.end()) {
        std::vector<ButtonControl*> found;
        if (InputControlPath::MatchesDevice(controlPath, layout_)) {
            for (const auto& button : buttons_)
                if (InputControlPath::Matches(controlPath, *button)) found.push_back(button.get());
        }
        // Once 256 paths are stored, a new one is still answered but worked out again on each
        // call, which bounds the memory that varied paths can take.
        if (matches_.size() >= MaxCachedPaths) {
            result.insert(result.end(), found.begin(), found.end());
            return;
        }
        cached = matches_.emplace(controlPath, std::move(found)).first;
    }
    result.insert(result.end(), cached->second.begin(), cached->second.end());
}

InputControl* InputDevice::FindControl(const std::string& controlPath) const {
    for (const auto& button : buttons_)
        if (InputControlPath::Matches(controlPath, *button)) return button.get();
    for (const auto& stick : sticks_)
        if (InputControlPath::Matches(controlPath, *stick)) return stick.get();
    return nullptr;
}

ButtonControl& InputDevice::ButtonAt(std::size_t index, const char* what) const {
    if (index >= buttons_.size()) throw std::out_of_range(std::string(what) + " out of range");
    return *buttons_[index];
}

// The stamp's sequence number rises with each call, so of two devices used in the same frame the
// later one compares greater.
void InputDevice::MarkUsed() { lastUsed_ = InputDevices::Current().NextStamp(); }

ButtonControl& InputDevice::AddButton(std::string path, std::function<float()> source) {
    buttons_.push_back(std::make_unique<ButtonControl>(*this, std::move(path), std::move(source)));
    return *buttons_.back();
}

StickControl& InputDevice::AddStick(std::string path, std::function<Platform::Math::Vector2()> source) {
    sticks_.push_back(std::make_unique<StickControl>(*this, std::move(path), std::move(source)));
    return *sticks_.back();
}

}  // namespace Platform::Input
