/*
 * Connects a screen's canvas to the UIManager, its layer and its presenters. Awake registers the
 * root, finds the canvas and the presenters, then applies the layer and match rule; Start themes
 * the tree and OnDestroy unregisters. Later changes of layer, order or screen size act on that
 * same canvas, while Show and Hide go out to the presenters gathered in Awake.
 */
#include "src/ui/UIRoot.h"

#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasScaler.h"
#include "src/ui/IPresenter.h"
#include "src/ui/ThemeLook.h"
#include "src/ui/UIManager.h"

namespace Orvik::UI {

using Platform::Async::Task;
using Platform::UI::Camera;
using Platform::UI::CameraRenderType;
using Platform::UI::CanvasScaler;
using Platform::UI::RenderMode;

void UIRoot::Awake() {
    auto* manager = UIManager::Instance();
    if (!manager) throw std::logic_error("UIRoot " + gameObject()->name() + " was created before the UIManager");
    manager->Register(this);
    if (!canvas) canvas = GetComponent<Platform::UI::Canvas>();
    // Gathered once, so a presenter added to the tree later is not reached by Show or Hide. A
    // presenter that is not a Component is left out.
    for (auto* presenter : gameObject()->GetComponentsInChildren<IPresenter>(false))
        if (auto* component = dynamic_cast<Platform::Core::Component*>(presenter)) presenters_.emplace_back(component);
    ApplyLayer();
    ApplyMatch();
}

void UIRoot::Start() {
    // At the first frame, once scenes built in place have their whole tree.
    ThemeLook::Apply(gameObject());
}

void UIRoot::OnDestroy() {
    if (auto* manager = UIManager::Instance()) manager->Unregister(this);
}

int32_t UIRoot::OrderInLayer() const {
    auto* c = canvas.get();
    return c ? c->sortingOrder() : 0;
}

std::vector<IPresenter*> UIRoot::Presenters() const {
    std::vector<IPresenter*> out;
    for (auto& ref : presenters_)
        if (auto* component = ref.get())
            if (auto* presenter = dynamic_cast<IPresenter*>(component)) out.push_back(presenter);
    return out;
}

void UIRoot::ApplyLayer() {
    if (!layer) return;
    auto* c = canvas.get();
    if (!c) throw std::logic_error("UIRoot " + gameObject()->name() + " has no canvas");
    c->SetSortingOrder(layer->OrderInLayer());
    // A camera already set on the canvas is kept; otherwise the first overlay camera in the list
    // is taken.
    if (layer->RenderMode() == RenderMode::ScreenSpaceCamera && !c->worldCamera()) {
        Camera* overlayCamera = nullptr;
        for (auto* camera : Camera::allCameras()) {
            if (camera->renderType == CameraRenderType::Overlay) {
                overlayCamera = camera;
                break;
            }
        }
        if (!overlayCamera)
            throw std::runtime_error("UIRoot " + gameObject()->name() +
                                     ": no overlay camera for a screen-space camera canvas");
        c->SetWorldCamera(overlayCamera);
    }
    // Set last, so the canvas enters camera mode with its camera in place.
    c->SetRenderMode(layer->RenderMode());
}

void UIRoot::ApplyMatch() {
    auto* c = canvas.get();
    // A missing canvas is passed over here, whereas ApplyLayer throws for it.
    if (!matchRule || !c) return;
    if (auto* scaler = c->GetComponent<CanvasScaler>()) matchRule->Apply(*c, *scaler);
}

void UIRoot::SetLayer(std::shared_ptr<UILayer> value) {
    layer = std::move(value);
    ApplyLayer();
}

void UIRoot::SetOrderInLayer(int32_t value) {
    if (auto* c = canvas.get()) c->SetSortingOrder(value);
}

void UIRoot::ResetOrderInLayer() {
    if (layer) SetOrderInLayer(layer->OrderInLayer());
}

namespace {

template <class Start>
void StartDetached(IPresenter* presenter, Start start) {
    // Without this catch, one presenter throwing as it starts would end the loop in Show or Hide
    // before the rest had their turn.
    try {
        (presenter->*start)().Forget();
    } catch (const std::exception& e) {
        Platform::Core::Debug::LogException(e);
    }
}

}  // namespace

void UIRoot::Show() {
    for (auto* presenter : Presenters()) StartDetached(presenter, &IPresenter::Show);
}

void UIRoot::Hide() {
    for (auto* presenter : Presenters()) StartDetached(presenter, &IPresenter::Hide);
}

}  // namespace Orvik::UI
