#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {
namespace {

std::vector<Graphic*>& Registry() {
    static std::vector<Graphic*> graphics;
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { graphics.clear(); });
        return true;
    }();
    (void)listening;
    return graphics;
}

}  // namespace

const std::vector<Graphic*>& Graphic::ActiveGraphics() { return Registry(); }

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
    mesh.Clear();
    auto* rt = rectTransform();
    if (!rt) return;
    auto r = rt->rect();
    mesh.AddVert({{r.xMin(), r.yMin()}, color});
    mesh.AddVert({{r.xMin(), r.yMax()}, color});
    mesh.AddVert({{r.xMax(), r.yMax()}, color});
    mesh.AddVert({{r.xMax(), r.yMin()}, color});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
}

}  // namespace Platform::UI
