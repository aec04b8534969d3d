#pragma once
#include <string>

namespace Orvik::Sound {

// Names a sound layer: the group of listeners a sound source is heard by. Settings hold a layer
// by its name.
class SoundLayer {
public:
    SoundLayer() = default;
    explicit SoundLayer(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    bool operator==(const SoundLayer&) const = default;

private:
    std::string name_;
};

}  // namespace Orvik::Sound
