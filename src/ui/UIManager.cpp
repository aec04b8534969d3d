/*
 * Polls the screen size every frame and lets a reactive property turn changes into a new match for
 * the registered roots. It also lists those roots and shows or hides the base ones.
 */
#include "src/ui/UIManager.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "src/ui/UIRoot.h"

namespace Orvik::UI {

namespace {
Platform::Math::Vector2 CurrentScreenSize() {
    return {static_cast<float>(Platform::Core::Screen::width()), static_cast<float>(Platform::Core::Screen::height())};
}
}  // namespace

void UIManager::Awake() {
    UniqueBehaviour::Awake();
    if (duplicatedInstance) return;
    // Stored before subscribing, so the step from the default value to the real size does not
    // reach the handler as a change.
    screenSize.SetValue(CurrentScreenSize());
    subscription = screenSize.Subscribe([this](const Platform::Math::Vector2&) { OnScreenSizeChanged(); });
}

void UIManager::Update() {
    if (duplicatedInstance) return;
    screenSize.SetValue(CurrentScreenSize());
}

void UIManager::OnDestroy() {
    // Null on a duplicate, whose Awake returned before subscribing.
    if (subscription) subscription->Dispose();
    UniqueBehaviour::OnDestroy();
}

void UIManager::OnScreenSizeChanged() {
    // Walks a copy of the list, so a root that registers meanwhile does not disturb the loop.
    for (auto* root : UIRoots()) root->ApplyMatch();
}

void UIManager::Register(UIRoot* root) {
    // Registering a root again keeps its first position and adds no second entry.
    for (auto& r : uiRoots)
        if (r.get() == root) return;
    uiRoots.emplace_back(root);
}

void UIManager::Unregister(UIRoot* root) {
    // A destroyed root reads as null, so the one being destroyed goes with any already gone.
    uiRoots.erase(std::remove_if(uiRoots.begin(), uiRoots.end(),
                                 [root](const Platform::Core::Ref<UIRoot>& r) { return !r || r.get() == root; }),
                  uiRoots.end());
}

std::vector<UIRoot*> UIManager::UIRoots() const {
    std::vector<UIRoot*> out;
    for (auto& r : uiRoots)
        if (auto* root = r.get()) out.push_back(root);
    return out;
}

std::vector<UIRoot*> UIManager::BaseUIRoots() const {
    std::vector<UIRoot*> out;
    for (auto* root : UIRoots())
        if (!root->Overlay() && root->Mode() != UIRootMode::Permanent) out.push_back(root);
    return out;
}

void UIManager::ShowBaseUI() {
    for (auto* root : BaseUIRoots()) root->Show();
}

void UIManager::HideBaseUI() {
    for (auto* root : BaseUIRoots()) root->Hide();
}

}  // namespace Orvik::UI
