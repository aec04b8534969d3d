/*
 * Keeps the stacked roots in a vector, oldest first, and derives sorting orders, visibility, mask,
 * base UI and focus from it. Create and SetModal push a view, then run Sweep and Sort. Sweep drops
 * views whose object is gone and switches the mask; Sort does the rest. The two call each other,
 * but Sweep calls Sort only after removing something, so the recursion ends once no dead view is
 * left.
 */
#include "src/ui/CanvasStacker.h"

#include <algorithm>
#include <stdexcept>

#include "platform/async/CancellationToken.h"
#include "platform/reactive/Operators.h"
#include "src/addressable/AssetLoader.h"
#include "src/ui/IBack.h"
#include "src/ui/UIManager.h"

namespace Orvik::UI {

using Platform::Async::Task;
using Platform::Core::GameObject;
using Platform::Core::Ref;

Task<GameObject*> CanvasStacker::Create(Orvik::AssetLoader& assetLoader, Platform::Assets::AssetReference reference,
                                        bool destroyOnSceneChange) {
    // The component can be destroyed while the template loads, so nothing after the await may
    // touch a member before self is checked.
    Ref<CanvasStacker> self(this);
    // With the flag set, Sweep leaves the mask on over an exclusive view while the template loads.
    alwaysMaskEnabled = true;
    EnableMask();
    GameObject* instance = nullptr;
    try {
        auto instantiation = assetLoader.InstantiateAsync(reference, nullptr, false);
        instance = co_await instantiation;
        // Lands in the catch below, where self is null too, so no member of the destroyed stack is
        // touched.
        if (!self) throw Platform::Async::OperationCanceledException("The canvas stack was destroyed during Create");
        std::string name = reference.GetRuntimeKey().Text();
        if (!instance) throw std::runtime_error("Could not instantiate " + name);
        auto* root = instance->GetComponent<Orvik::UI::UIRoot>();
        if (!root) throw std::runtime_error(name + " has no UIRoot");
        root->SetOverlay(true);
        Push(root, destroyOnSceneChange);
    } catch (...) {
        // Nothing was stacked: the forced mask must not outlive this attempt.
        if (auto* stacker = self.get()) {
            stacker->alwaysMaskEnabled = false;
            stacker->Sweep();
        }
        throw;
    }
    alwaysMaskEnabled = false;
    // Sweep sorts only when it has removed a view, so the newly pushed one needs the explicit Sort
    // to get its order and the focus.
    Sweep();
    Sort();
    co_return instance;
}

void CanvasStacker::SetModal(Orvik::UI::UIRoot* uiRoot, bool destroyOnSceneChange) {
    // Refused before the mask or the stack is touched, so a failed call changes nothing.
    if (!uiRoot) throw std::invalid_argument("SetModal needs a UIRoot");
    alwaysMaskEnabled = true;
    EnableMask();
    Push(uiRoot, destroyOnSceneChange);
    alwaysMaskEnabled = false;
    Sweep();
    Sort();
}

// Only appends the view. Its order, visibility and focus stay unsettled until the caller runs
// Sort.
void CanvasStacker::Push(Orvik::UI::UIRoot* root, bool destroyOnSceneChange) {
    if (root->Mode() == UIRootMode::None) {
        root->layer = layer;
        root->ApplyLayer();
    }
    root->SetOverlay(true);
    View view;
    view.Instance = root->gameObject();
    view.RootCanvas = root->GetCanvas();
    view.UIRoot = root;
    view.rectTransform = root->GetComponent<Platform::UI::RectTransform>();
    view.DestroyOnSceneChange = destroyOnSceneChange;
    views.push_back(std::move(view));
}

Task<> CanvasStacker::Back() {
    IBack* back = LastBack();
    if (!back) throw std::logic_error("The topmost view of the canvas stack has no IBack");
    // Lives in the coroutine's frame, so the reference given to OnBack stays valid while it is
    // awaited. Its value is not read afterwards.
    bool withSceneTransition = false;
    co_await back->OnBack(withSceneTransition);
}

bool CanvasStacker::CanBack() const { return Any() && LastBack() != nullptr; }

Platform::Reactive::Observable<Orvik::UI::UIRoot*> CanvasStacker::OnFocusedUIChanged() const {
    return focusedUI.Select([](const Focus& focus) { return focus.root.get(); });
}

void CanvasStacker::OnSceneChange() {
    Ref<CanvasStacker> self(this);
    // A subscriber may destroy this stack, hence the check of self before views is read.
    onSceneChanging.OnNext(Platform::Reactive::Unit{});
    if (!self) return;
    // Collected first, so that destroying objects cannot disturb the walk over views. The entries
    // are Refs because destroying one object may take a later one with it.
    std::vector<Ref<GameObject>> doomed;
    for (auto it = views.rbegin(); it != views.rend(); ++it)
        if (it->DestroyOnSceneChange) doomed.push_back(it->Instance);
    for (auto& instance : doomed)
        if (auto* go = instance.get()) Platform::Core::Object::Destroy(go);
}

void CanvasStacker::EnableBarrier() {
    alwaysMaskEnabled = true;
    EnableMask();
}

void CanvasStacker::DisableBarrier() {
    alwaysMaskEnabled = false;
    Sweep();
}

void CanvasStacker::Update() { Sweep(); }

void CanvasStacker::OnDestroy() {
    for (auto& view : views)
        if (auto* go = view.Instance.get()) Platform::Core::Object::Destroy(go);
    Sweep();
}

// Throws on an empty stack, but answers null when the top object was destroyed and not yet swept;
// LastBack passes that null on.
GameObject* CanvasStacker::Last() const {
    if (views.empty()) throw std::out_of_range("The canvas stack is empty");
    return views.back().Instance.get();
}

IBack* CanvasStacker::LastBack() const {
    GameObject* top = Last();
    return top ? top->GetComponentInChildren<IBack>(false) : nullptr;
}

bool CanvasStacker::ContainsExclusiveUI() const {
    return std::any_of(views.begin(), views.end(), [](const View& v) {
        auto* root = v.UIRoot.get();
        return root && root->Mode() == UIRootMode::Exclusive;
    });
}

// With a base of 100 and three views, the lower two get 100 and 101, the mask 102 and the top view
// 103. A single view gets 101 over a mask at 100.
void CanvasStacker::Sort() {
    const int base = layer ? layer->OrderInLayer() : 0;
    const int n = static_cast<int>(views.size());
    for (int i = 0; i + 1 < n; ++i)
        if (auto* canvas = views[i].RootCanvas.get()) canvas->SetSortingOrder(base + i);
    if (auto* mask = Mask.get()) mask->SetSortingOrder(n > 0 ? base + n - 1 : base);
    if (n > 0) {
        // From the top down: everything under the topmost exclusive view is hidden.
        bool covered = false;
        for (int i = n - 1; i >= 0; --i) {
            auto* root = views[i].UIRoot.get();
            if (!root) continue;
            if (covered)
                root->Hide();
            else
                root->Show();
            // Set after the root itself was shown, so an exclusive view hides only what lies below
            // it: with a plain view, an exclusive one and a dialog on top, only the plain one is
            // hidden.
            if (root->Mode() == UIRootMode::Exclusive) covered = true;
        }
        if (auto* canvas = views.back().RootCanvas.get()) canvas->SetSortingOrder(base + n);
        if (auto* top = views.back().UIRoot.get()) top->Show();
    }
    if (auto* manager = UIManager::Instance()) {
        if (ContainsExclusiveUI())
            manager->HideBaseUI();
        else
            manager->ShowBaseUI();
    }
    // Runs before the focus is read, so a view that died in the meantime cannot be published as
    // the top one.
    Sweep();
    Focus focus;
    if (!views.empty()) {
        if (auto* top = views.back().UIRoot.get()) {
            focus.root = top;
            // Focus compares by this id alone; an empty stack publishes the default id 0 with a
            // null root.
            focus.id = top->GetInstanceID();
        }
    }
    focusedUI.SetValue(focus);
}

void CanvasStacker::Sweep() {
    if (!views.empty() && std::any_of(views.begin(), views.end(), [](const View& v) { return !v.Instance; })) {
        views.erase(std::remove_if(views.begin(), views.end(), [](const View& v) { return !v.Instance; }), views.end());
        Sort();
    }
    if (views.empty())
        DisableMask();
    else if (ContainsExclusiveUI() && !alwaysMaskEnabled)
        DisableMask();
    else
        EnableMask();
}

void CanvasStacker::EnableMask() {
    if (auto* mask = Mask.get()) mask->gameObject()->SetActive(true);
}

void CanvasStacker::DisableMask() {
    if (auto* mask = Mask.get()) mask->gameObject()->SetActive(false);
}

}  // namespace Orvik::UI
