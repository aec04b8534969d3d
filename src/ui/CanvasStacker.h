#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/assets/AssetReference.h"
#include "src/ui/UILayer.h"
#include "src/ui/UIRoot.h"

namespace Orvik {
class AssetLoader;
}

namespace Orvik::UI {

class IBack;

// A stack of modal screens and dialogs over the main scene. It hands each stacked root its canvas
// sorting order from the stack layer's base, keeps the mask canvas directly under the topmost root,
// hides what an exclusive root covers (the base UI included), publishes the focused (topmost) root
// and forgets roots whose object was destroyed. Views leave only by the destruction of their
// object; the next sweep (every frame) removes them.
class CanvasStacker : public Platform::Core::Behaviour {
public:
    struct View {
        Platform::Core::Ref<Platform::Core::GameObject> Instance;
        Platform::Core::Ref<Platform::UI::Canvas> RootCanvas;
        Platform::Core::Ref<Orvik::UI::UIRoot> UIRoot;
        Platform::Core::Ref<Platform::UI::RectTransform> rectTransform;
        bool DestroyOnSceneChange = false;
    };

    // Authored: the full-screen mask canvas, and the stack's layer (base of every order it hands
    // out; roots of mode None take it).
    Platform::Core::Ref<Platform::UI::Canvas> Mask;
    std::shared_ptr<UILayer> layer;

    CanvasStacker() = default;
    // A copy starts empty.
    CanvasStacker(const CanvasStacker& other) : Behaviour(other), Mask(other.Mask), layer(other.layer) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { Mask = map.Map(Mask.get()); }

    // Instantiates a template through the loader (at the top level of the active scene) and stacks
    // it. The loader is used only before the first suspension. A failed instantiation (the loader
    // answers nothing) fails the task and stacks nothing.
    Platform::Async::Task<Platform::Core::GameObject*> Create(Orvik::AssetLoader& assetLoader,
                                                              Platform::Assets::AssetReference reference,
                                                              bool destroyOnSceneChange);
    // Stacks a root that already exists (its owner has placed it already).
    void SetModal(Orvik::UI::UIRoot* uiRoot, bool destroyOnSceneChange);
    // Forwards the back key to the topmost view; fails when it has no IBack (ask CanBack first).
    Platform::Async::Task<> Back();
    bool CanBack() const;
    bool Any() const { return !views.empty(); }
    const std::vector<View>& Views() const { return views; }
    // The topmost root, or null; a new subscriber first gets the current one.
    Platform::Reactive::Observable<Orvik::UI::UIRoot*> OnFocusedUIChanged() const;
    // Destroys the objects of the views flagged DestroyOnSceneChange, newest first, once it has told
    // OnSceneChanging: the main scene makes way for another, and what belongs to its visit ends.
    void OnSceneChange();
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSceneChanging() const { return onSceneChanging; }
    // Forces the mask on, and releases the force.
    void EnableBarrier();
    void DisableBarrier();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Focus {
        Platform::Core::Ref<Orvik::UI::UIRoot> root;
        int id = 0;
        bool operator==(const Focus& other) const { return id == other.id; }
    };

    Platform::Core::GameObject* Last() const;
    IBack* LastBack() const;
    bool ContainsExclusiveUI() const;
    void Push(Orvik::UI::UIRoot* root, bool destroyOnSceneChange);
    void Sort();
    void Sweep();
    void EnableMask();
    void DisableMask();

    std::vector<View> views;
    bool alwaysMaskEnabled = false;
    Platform::Reactive::ReactiveProperty<Focus> focusedUI;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onSceneChanging;
};

}  // namespace Orvik::UI
