#pragma once
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Material.h"
#include "platform/ui/VertexHelper.h"

namespace Platform::UI {

class Canvas;
class RectTransform;

// Something drawn on a canvas over its object's rectangle. Enabled graphics on active objects take
// part in pointer hit tests when they are raycast targets (alpha does not matter, canvas groups that
// do not block raycasts do).
class Graphic : public Platform::Core::Behaviour {
public:
    Platform::Math::Color color = Platform::Math::Color::white();
    bool raycastTarget = true;
    // Shared with copies of the graphic; null draws with the default material.
    std::shared_ptr<Material> material;

    // The colour selectables tint the graphic with (on top of `color`); part way while a fade runs.
    Platform::Math::Color tintColor() const;
    void CrossFadeColor(const Platform::Math::Color& target) { CrossFadeColor(target, 0.0f, true, true); }
    // Fades the tint from where it stands to `target` over `duration` seconds of game time (or
    // unscaled time); without `useAlpha` the alpha stays as it is.
    void CrossFadeColor(const Platform::Math::Color& target, float duration, bool ignoreTimeScale, bool useAlpha);

    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;
    RectTransform* rectTransform() const;

    // Whether the canvas groups between this graphic and its sorting canvas let a pointer hit it
    // (the rectangle test is the caller's).
    virtual bool Raycast(const Platform::Math::Vector2& screenPoint) const;

    // Builds the graphic's mesh (a quad over its rectangle with uvs 0..1 unless a subclass builds
    // another).
    void BuildMesh(VertexHelper& mesh) const;

    // Enabled graphics on active objects, in the order they were enabled.
    static const std::vector<Graphic*>& ActiveGraphics();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPopulateMesh(VertexHelper& mesh) const;

private:
    double Now() const;

    Platform::Math::Color tintFrom_ = Platform::Math::Color::white();
    Platform::Math::Color tintTo_ = Platform::Math::Color::white();
    double fadeStart_ = 0;
    float fadeDuration_ = 0;
    bool fadeUnscaled_ = true;
};

}  // namespace Platform::UI
