/*
 * Keeps a per-engine list of enabled graphics, answers whether canvas groups let a pointer
 * through, and builds the default quad. The tint fade has no per-frame step: a fade stores its end
 * colours, start time and clock, and each read works out the colour for the current moment. Canvas
 * lookup and group checks both walk from the graphic's own object up through its parents.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {
namespace {

std::vector<Graphic*>& Registry() {
    static Platform::Core::EngineLocal<std::vector<Graphic*>> graphicsPerEngine;
    auto& graphics = graphicsPerEngine.Get();
    // The static initialiser runs once per process, so the listener is added a single time however
    // often the list is asked for. The list holds raw pointers, and clearing it at shutdown keeps
    // them from outliving the engine.
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { graphicsPerEngine.Get().clear(); });
        return true;
    }();
    (void)listening;
    return graphics;
}

}  // namespace

const std::vector<Graphic*>& Graphic::ActiveGraphics() { return Registry(); }

double Graphic::Now() const {
    auto* engine = Platform::Core::Engine::Current();
    if (!engine) return 0;
    return fadeUnscaled_ ? engine->time().unscaledTime : engine->time().time;
}

Platform::Math::Color Graphic::tintColor() const {
    // A zero duration means the fade is already done, and returning here also avoids dividing by
    // it. Otherwise a 0.2 s fade started at 5.0 and read at 5.05 gives t = 0.25.
    if (fadeDuration_ <= 0) return tintTo_;
    auto t = static_cast<float>((Now() - fadeStart_) / fadeDuration_);
    return Platform::Math::Color::Lerp(tintFrom_, tintTo_, std::clamp(t, 0.0f, 1.0f));
}

void Graphic::CrossFadeColor(const Platform::Math::Color& target, float duration, bool ignoreTimeScale, bool useAlpha) {
    // Read before any field changes, so a fade that interrupts another starts from the colour
    // showing now.
    Platform::Math::Color from = tintColor();
    Platform::Math::Color to = target;
    if (!useAlpha) to.a = from.a;
    tintFrom_ = from;
    tintTo_ = to;
    fadeUnscaled_ = ignoreTimeScale;
    fadeDuration_ = std::max(0.0f, duration);
    // Must follow the assignment of fadeUnscaled_, because Now() picks its clock by that flag.
    fadeStart_ = Now();
}

void Graphic::OnEnable() { Registry().push_back(this); }

void Graphic::OnDisable() {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

Canvas* Graphic::canvas() const {
    for (auto* t = transform(); t; t = t->parent())
        for (auto* c : t->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return c;
    return nullptr;
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::Raycast(const Platform::Math::Vector2&) const {
    bool ignoreParents = false;
    for (auto* t = transform(); t; t = t->parent()) {
        auto* go = t->gameObject();
        if (!ignoreParents) {
            for (auto* group : go->GetComponents<CanvasGroup>()) {
                if (!group->enabled()) continue;
                if (!group->blocksRaycasts) return false;
                // Takes effect from the next parent up; other groups on this same object are still
                // checked.
                if (group->ignoreParentGroups) ignoreParents = true;
            }
        }
        // A canvas that sorts on its own also ends what its parents' groups say.
        bool sortsAlone = false;
        for (auto* c : go->GetComponents<Canvas>())
            if (c->enabled() && c->overrideSorting()) sortsAlone = true;
        if (sortsAlone) break;
    }
    return true;
}

void Graphic::BuildMesh(VertexHelper& mesh) const { OnPopulateMesh(mesh); }

void Graphic::OnPopulateMesh(VertexHelper& mesh) const {
    // Cleared before the rectangle check, so a graphic without a RectTransform ends with an empty
    // mesh, not its former one.
    mesh.Clear();
    auto* rt = rectTransform();
    if (!rt) return;
    auto r = rt->rect();
    mesh.AddVert({{r.xMin(), r.yMin()}, color, {0, 0}});
    mesh.AddVert({{r.xMin(), r.yMax()}, color, {0, 1}});
    mesh.AddVert({{r.xMax(), r.yMax()}, color, {1, 1}});
    mesh.AddVert({{r.xMax(), r.yMin()}, color, {1, 0}});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

}  // namespace Platform::UI
