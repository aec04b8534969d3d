/*
 * Owns a volume's components and finds them by a linear search with dynamic_cast; Add searches
 * before it creates.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/render/VolumeComponent.h"

namespace Platform::Render {

// The settings a volume carries: at most one component of each type.
class VolumeProfile {
public:
    template <class T>
    T& Add() {
        // The cast also matches types derived from T, so Add may return one of those instead of
        // creating a T.
        if (T* existing = TryGet<T>()) return *existing;
        auto component = std::make_unique<T>();
        // Taken before the move. The component stays at its heap address, so the reference
        // survives growth of the vector.
        T& result = *component;
        components_.push_back(std::move(component));
        return result;
    }
    template <class T>
    T* TryGet() const {
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
    const std::vector<std::unique_ptr<VolumeComponent>>& Components() const { return components_; }

private:
    std::vector<std::unique_ptr<VolumeComponent>> components_;
};

}  // namespace Platform::Render
