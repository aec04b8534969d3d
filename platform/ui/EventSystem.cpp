/*
 * Turns touches, mouse buttons and submit keys into calls on event handlers. Each frame the first
 * enabled system reads the input, hit-tests the active graphics, and sends events to the object
 * hit or to the nearest parent that handles them. What a pointer pressed, drags and hovers over is
 * kept under its id from press through moves to release, so a release with no stored pointer is
 * ignored. Handlers may change the selection or disable the system in the middle of an event, and
 * the order of steps and repeated checks below allow for that.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI {

using Platform::Core::GameObject;
using Platform::Math::Vector2;

namespace {

// Enabled systems in the order they were enabled, one list per engine. The static initialiser runs
// once, so the shutdown listener that empties the list is registered only once.
std::vector<EventSystem*>& Enabled() {
    static Platform::Core::EngineLocal<std::vector<EventSystem*>> systemsPerEngine;
    auto& systems = systemsPerEngine.Get();
    static bool listening = [] {
        Platform::Core::Engine::AddGlobalShutdownListener([] { systemsPerEngine.Get().clear(); });
        return true;
    }();
    (void)listening;
    return systems;
}

// Calls `f` on every enabled handler of kind H on `go`; false when there is none.
template <class H, class F>
bool Execute(GameObject* go, F&& f) {
    if (!go) return false;
    // Targets are gathered before any is called, because a handler may add or destroy components
    // and disturb the list being walked. The references are tested again in the second loop, which
    // skips a component destroyed by an earlier handler.
    std::vector<Platform::Core::Ref<Platform::Core::Component>> targets;
    for (auto& component : go->components()) {
        H* handler = nullptr;
        if (!component->IsDestroyed() && Detail::ReceivesEvents(component.get(), handler)) targets.emplace_back(component.get());
    }
    for (auto& target : targets)
        if (auto* component = target.get())
            if (auto* handler = dynamic_cast<H*>(component)) f(*handler);
    // True when handlers were found, even if one was gone by its turn, so ExecuteHierarchy does
    // not go on to the parent.
    return !targets.empty();
}

// Like Execute on the first object at or above `go` that has such a handler; returns that object.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
    for (auto* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (Execute<H>(t->gameObject(), f)) return t->gameObject();
    return nullptr;
}

// Any id other than the two special mouse ids, touches included, counts as the left button.
PointerEventData::InputButton ButtonOf(int pointerId) {
    if (pointerId == EventSystem::RightMousePointerId) return PointerEventData::InputButton::Right;
    if (pointerId == EventSystem::MiddleMousePointerId) return PointerEventData::InputButton::Middle;
    return PointerEventData::InputButton::Left;
}

// As the engine reports it: an overlay canvas is drawn by no camera.
Camera* PressCamera(const RaycastResult& hit) {
    Canvas* canvas = hit.canvas.get();
    Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    if (!root || root->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root->worldCamera();
}

// The object itself first, then its parents up to the top; empty for null.
std::vector<GameObject*> Chain(GameObject* go) {
    std::vector<GameObject*> out;
    for (auto* t = go ? go->transform() : nullptr; t; t = t->parent()) out.push_back(t->gameObject());
    return out;
}

// A graphic under the pointer with the keys that decide how near the top it is drawn.
struct Candidate {
    Graphic* graphic;
    const Canvas* sorting;
    bool overlay;
    int order;
    std::vector<int> path;  // sibling indices from the sorting canvas down
};

bool OnTop(const Candidate& a, const Candidate& b) {
    if (a.overlay != b.overlay) return a.overlay;
    if (a.order != b.order) return a.order > b.order;
    // Two canvases with equal order are told apart by instance id, which keeps the graphics of
    // each together instead of mixing their paths.
    if (a.sorting != b.sorting) return a.sorting->GetInstanceID() > b.sorting->GetInstanceID();
    // Paths compare element by element, so a later sibling beats an earlier one and a child beats
    // its parent: {0, 2} is above {0, 1, 5}, which is above {0, 1}.
    return a.path > b.path;
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& list = Enabled();
    return list.empty() ? nullptr : list.front();
}

void EventSystem::OnEnable() { Enabled().push_back(this); }

// Stored pointers are dropped without up or exit events. The selected object does get its deselect
// event, unless a selection change is already under way.
void EventSystem::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    pointers_.clear();
    SetSelectedGameObject(nullptr);
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const {
    std::vector<Candidate> hits;
    for (Graphic* graphic : Graphic::ActiveGraphics()) {
        if (!graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        Canvas* canvas = graphic->canvas();
        if (!canvas) continue;
        Canvas* root = canvas->rootCanvas();
        // World-space canvases take no part, since the test below uses the screen position
        // directly as a point in canvas space.
        if (root->renderMode() == RenderMode::WorldSpace) continue;
        auto* rt = graphic->rectTransform();
        if (!rt || !rt->rect().Contains(rt->InverseTransformPoint(screenPosition))) continue;
        // The graphic's own test comes last and can still refuse a point inside its rectangle.
        if (!graphic->Raycast(screenPosition)) continue;
        const Canvas* sorting = canvas->sortingCanvas();
        // A camera canvas with no camera set ranks with the overlays.
        Candidate hit{graphic, sorting,
                      root->renderMode() == RenderMode::ScreenSpaceOverlay || root->worldCamera() == nullptr,
                      sorting->sortingOrder(), {}};
        // The walk goes upwards and is reversed afterwards, so the path reads from the canvas
        // down. A graphic on the sorting canvas itself has an empty path and lies beneath the
        // canvas's other graphics.
        for (auto* t = graphic->transform(); t && t != sorting->transform(); t = t->parent())
            hit.path.push_back(t->GetSiblingIndex());
        std::reverse(hit.path.begin(), hit.path.end());
        hits.push_back(std::move(hit));
    }
    std::stable_sort(hits.begin(), hits.end(), OnTop);
    std::vector<RaycastResult> results;
    results.reserve(hits.size());
    for (auto& hit : hits) {
        RaycastResult r;
        r.gameObject = hit.graphic->gameObject();
        r.graphic = hit.graphic;
        r.canvas = const_cast<Canvas*>(hit.sorting);
        r.sortingOrder = hit.order;
        r.screenPosition = screenPosition;
        results.push_back(std::move(r));
    }
    return results;
}

RaycastResult EventSystem::Hit(const Vector2& position) const {
    auto results = RaycastAll(position);
    return results.empty() ? RaycastResult{} : results.front();
}

// Exits go out before enters, both from the innermost object outwards. A null target exits
// everything the pointer was over.
void EventSystem::MoveEnter(PointerEventData& data, GameObject* target) {
    GameObject* old = data.pointerEnter.get();
    if (old == target) return;
    auto oldChain = Chain(old);
    auto newChain = Chain(target);
    auto shared = [](const std::vector<GameObject*>& chain, GameObject* go) {
        return std::find(chain.begin(), chain.end(), go) != chain.end();
    };
    data.pointerEnter = target;
    for (auto* go : oldChain) {
        // From the first common parent upwards both chains are the same, so those objects see no
        // change. Moving from A/B/C to A/D exits C and B, then enters D; A hears nothing.
        if (shared(newChain, go)) break;
        Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (auto* go : newChain) {
        if (shared(oldChain, go)) break;
        Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

// Handlers run on a copy of the pointer's data: a handler may disable this event system, which
// forgets its pointers.
void EventSystem::PointerDown(int pointerId, const Vector2& position) {
    PointerEventData data = pointers_[pointerId];
    data.pointerId = pointerId;
    data.button = ButtonOf(pointerId);
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = Hit(position);
    GameObject* hit = data.pointerCurrentRaycast.gameObject.get();
    if (Hovers(pointerId)) MoveEnter(data, hit);
    data.pressPosition = position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pressEventCamera = PressCamera(data.pointerPressRaycast);
    data.eligibleForClick = true;
    data.rawPointerPress = hit;
    data.dragging = false;
    data.useDragThreshold = true;
    // A press on something that cannot be selected drops the selection.
    if (GetEventHandler<ISelectHandler>(hit) != selected_.get()) SetSelectedGameObject(nullptr);
    // The nearest down handler takes the press. If there is none, the nearest click handler is
    // recorded instead, so an object that handles only clicks can still be clicked.
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = press;
    data.pointerDrag = GetEventHandler<IDragHandler>(hit);
    // Disabling the system has emptied the map, and storing the copy then would bring a forgotten
    // pointer back.
    if (isActiveAndEnabled()) pointers_[pointerId] = data;
}

void EventSystem::PointerMove(int pointerId, const Vector2& position) {
    // Only the main mouse pointer moves without having been pressed, which is what gives it hover;
    // other pointers need an entry made by PointerDown.
    if (pointerId != MousePointerId && !pointers_.count(pointerId)) return;
    PointerEventData data = pointers_[pointerId];
    data.pointerId = pointerId;
    data.button = ButtonOf(pointerId);
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = Hit(position);
    if (Hovers(pointerId)) MoveEnter(data, data.pointerCurrentRaycast.gameObject.get());
    ProcessDrag(data);
    if (isActiveAndEnabled()) pointers_[pointerId] = data;
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        float threshold = static_cast<float>(pixelDragThreshold);
        Vector2 moved = data.position - data.pressPosition;
        // Squared lengths are compared, which avoids a square root. With a threshold of 10, a move
        // of (6, 7) gives 85 and waits, while (6, 8) gives 100 and starts the drag.
        if (data.useDragThreshold && Vector2::Dot(moved, moved) < threshold * threshold) return;
        // The begin handler can replace or clear pointerDrag in the data, which is why it is read
        // afresh below rather than taken from the local variable.
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
    }
    // Dragging something else than what was pressed lifts the press.
    if (GameObject* press = data.pointerPress.get(); press && press != data.pointerDrag.get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // This press can no longer end in a click, even if the pointer returns to the object. When
        // the pressed and dragged objects are the same, the click stays possible.
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    if (GameObject* target = data.pointerDrag.get())
        Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int pointerId, const Vector2& position) { Release(pointerId, position, false); }

void EventSystem::PointerCancel(int pointerId, const Vector2& position) { Release(pointerId, position, true); }

// Sends up, click, drop, end of drag and exit, in that order. A canceled pointer still gets its up
// and end-of-drag events, so handlers can undo their pressed or dragging state, but no click or
// drop.
void EventSystem::Release(int pointerId, const Vector2& position, bool canceled) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerEventData data = it->second;
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = Hit(position);
    if (canceled) data.eligibleForClick = false;
    GameObject* press = data.pointerPress.get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to be over the object that took the press: the handler is looked
    // up at the release point and compared with it.
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());
    // Read again because the up handler may have destroyed the pressed object.
    press = data.pointerPress.get();
    if (press && press == clickHandler && data.eligibleForClick) {
        ++data.clickCount;
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    // Worked out before the state is reset. The drop comes before the end of the drag, so the drop
    // handler still sees pointerDrag and a true dragging flag.
    const bool dragged = data.pointerDrag && data.dragging;
    if (dragged && !canceled)
        ExecuteHierarchy<IDropHandler>(data.pointerCurrentRaycast.gameObject.get(),
                                       [&](IDropHandler& h) { h.OnDrop(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    if (dragged)
        if (GameObject* drag = data.pointerDrag.get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerDrag = nullptr;
    data.dragging = false;
    // The main mouse pointer outlives its button: its entry stays for hovering, and what it is
    // over is brought up to date now.
    if (pointerId == MousePointerId) {
        MoveEnter(data, data.pointerCurrentRaycast.gameObject.get());
        if (isActiveAndEnabled()) pointers_[pointerId] = data;
        return;
    }
    // A lifted touch leaves whatever it was over.
    if (Hovers(pointerId)) MoveEnter(data, nullptr);
    // Erased by id, not through the iterator found above, because handlers may have changed the
    // map since.
    pointers_.erase(pointerId);
}

void EventSystem::Tap(const Vector2& position, int pointerId) {
    PointerDown(pointerId, position);
    PointerUp(pointerId, position);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // Select and deselect handlers may ask for another selection; while one change is running,
    // such requests are ignored, which prevents endless recursion.
    if (selecting_ || selected == selected_.get()) return;
    selecting_ = true;
    BaseEventData data;
    if (GameObject* old = selected_.get())
        Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    // Changed between the two events, so the deselect handler still finds the old object selected
    // and the select handler finds the new one.
    selected_ = selected;
    if (selected) Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

void EventSystem::Submit() {
    BaseEventData data;
    if (GameObject* selected = selected_.get())
        Execute<ISubmitHandler>(selected, [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

void EventSystem::Update() {
    // With several systems enabled only the earliest acts, so input is not handled twice.
    if (current() == this) ProcessInput();
}

void EventSystem::ProcessInput() {
    using Platform::Input::InputSystem;
    using Platform::Input::Key;
    using Platform::Input::MouseButton;
    using Platform::Input::TouchPhase;

    // A copy: handlers may start or end touches of their own.
    const auto touches = InputSystem::touches();
    for (const auto& touch : touches) {
        // A handler of an earlier touch may have disabled this system, and the rest of the frame's
        // input is then dropped.
        if (!isActiveAndEnabled()) return;
        switch (touch.phase) {
            case TouchPhase::Began:
                PointerDown(touch.touchId, touch.startPosition);
                // A touch that began and moved within one frame is pressed where it started and
                // then moved, so the drag distance includes that first stretch.
                if (touch.position != touch.startPosition) PointerMove(touch.touchId, touch.position);
                break;
            case TouchPhase::Moved: PointerMove(touch.touchId, touch.position); break;
            case TouchPhase::Ended: PointerUp(touch.touchId, touch.position); break;
            case TouchPhase::Canceled: PointerCancel(touch.touchId, touch.position); break;
            default: break;
        }
    }

    if (InputSystem::mousePresent()) {
        const Vector2 position = InputSystem::mouseDevicePosition();
        static constexpr std::pair<MouseButton, int> buttons[] = {{MouseButton::Left, MousePointerId},
                                                                  {MouseButton::Right, RightMousePointerId},
                                                                  {MouseButton::Middle, MiddleMousePointerId}};
        // Moves go out before this frame's button changes. The right and middle buttons get them
        // only while they have an entry, that is, while pressed.
        if (InputSystem::mouseMovedThisFrame())
            for (auto [button, id] : buttons)
                if (id == MousePointerId || pointers_.count(id)) PointerMove(id, position);
        for (auto [button, id] : buttons) {
            if (!isActiveAndEnabled()) return;
            // Down is tested before up, so a button pressed and released within one frame still
            // gives a full press and release.
            if (InputSystem::GetMouseButtonDown(button)) PointerDown(id, position);
            if (InputSystem::GetMouseButtonUp(button)) PointerUp(id, position);
        }
    }

    // Comes after the pointers, so a submit goes to whatever this frame's presses left selected.
    if (sendNavigationEvents && isActiveAndEnabled() &&
        (InputSystem::GetKeyDown(Key::Enter) || InputSystem::GetKeyDown(Key::NumpadEnter) ||
         InputSystem::GetGamepadButtonDown(Platform::Input::GamepadButton::South)))
        Submit();
}

}  // namespace Platform::UI
