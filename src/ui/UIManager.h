#pragma once
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Vector2.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/ReactiveProperty.h"
#include "src/behaviour/UniqueBehaviour.h"

namespace Orvik::UI {

class UIRoot;

// Keeps every live UIRoot, re-applies their match rules when the screen size changes, and shows or
// hides the base UI: the roots not stacked over anything and not permanent.
class UIManager : public UniqueBehaviour<UIManager> {
public:
    UIManager() = default;
    UIManager(const UIManager& other) : UniqueBehaviour(other) {}

    void Register(UIRoot* root);
    void Unregister(UIRoot* root);
    // Registration order.
    std::vector<UIRoot*> UIRoots() const;
    std::vector<UIRoot*> BaseUIRoots() const;
    void ShowBaseUI();
    void HideBaseUI();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnScreenSizeChanged();

    std::vector<Platform::Core::Ref<UIRoot>> uiRoots;
    Platform::Reactive::ReactiveProperty<Platform::Math::Vector2> screenSize;
    Platform::Reactive::DisposablePtr subscription;
};

}  // namespace Orvik::UI
