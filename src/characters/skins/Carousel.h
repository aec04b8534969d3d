#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace Orvik::Characters {

// One page mark of the skin list, lit for the page shown.
class Carousel : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<Platform::Core::GameObject> off;
    Platform::Core::Ref<Platform::Core::GameObject> on;

    Carousel() = default;
    Carousel(const Carousel& other) : Behaviour(other), off(other.off), on(other.on), number(other.number) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The page it stands for, from 1.
    int Number() const { return number; }
    void SetNumber(int value) { number = value; }
    void Set(bool isActive);

private:
    int number = 0;
};

}  // namespace Orvik::Characters
