#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "src/ui/UILayer.h"
#include "src/ui/UIMatchRule.h"
#include "src/ui/UIRootMode.h"

namespace Orvik::UI {

class IPresenter;

// The root of a screen or dialog: its canvas, the layer that gives the canvas its render mode and
// base sorting order, its mode on a stack, an optional match rule and its presenters. When created
// it registers with the UIManager (which must exist), takes the canvas on its own object when none
// is set, collects its presenters and applies its layer and match rule.
class UIRoot : public Platform::Core::Behaviour {
public:
    UIRoot() = default;
    // A copy takes the authored fields; it collects its presenters when it awakes.
    UIRoot(const UIRoot& other)
        : Behaviour(other), layer(other.layer), mode(other.mode), canvas(other.canvas), matchRule(other.matchRule) {}

    // Authored.
    std::shared_ptr<UILayer> layer;
    UIRootMode mode = UIRootMode::None;
    Platform::Core::Ref<Platform::UI::Canvas> canvas;
    std::shared_ptr<UIMatchRule> matchRule;

    const std::shared_ptr<UILayer>& Layer() const { return layer; }
    UIRootMode Mode() const { return mode; }
    Platform::UI::Canvas* GetCanvas() const { return canvas.get(); }
    // The canvas's current sorting order.
    int32_t OrderInLayer() const;
    bool Overlay() const { return overlay_; }
    // The presenters found when the root was created, those still alive.
    std::vector<IPresenter*> Presenters() const;

    void ApplyLayer();
    void ApplyMatch();
    void SetLayer(std::shared_ptr<UILayer> value);
    void SetOverlay(bool value) { overlay_ = value; }
    void SetOrderInLayer(int32_t value);
    // Back to the layer's own order.
    void ResetOrderInLayer();
    // Start every presenter's Show (Hide) without waiting; failures are logged, not passed on.
    void Show();
    void Hide();
    void OnScreenSizeChange() { ApplyMatch(); }

    void RemapReferences(const Platform::Core::CloneMap& map) override { canvas = map.Map(canvas.get()); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Platform::Core::Ref<Platform::Core::Component>> presenters_;
    bool overlay_ = false;
};

}  // namespace Orvik::UI
