/*
 * Keeps the index of the chosen option, mirrors its text into a caption and builds a pop-up list
 * on demand. Show creates two objects under the root canvas, a full-screen blocker and the list
 * above it, whose buttons call back into SetValue and Hide. The reference to the list doubles as
 * the open flag. The methods that change the value or options refresh the caption; code that edits
 * the options vector directly must call RefreshShownValue itself.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIEventObservable.h"

namespace Platform::UI {

using Platform::Core::GameObject;
using Platform::Math::Vector2;

namespace {

// Above every screen canvas; the list sits one above its blocker.
constexpr int ListSortingOrder = 30001;

// Overriding sorting lets the node's own order place it, whatever its position among the root
// canvas's children.
GameObject* OverlayNode(const std::string& name, Platform::Core::Transform* parent, int sortingOrder) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    return go;
}

}  // namespace

void Dropdown::RemapReferences(const Platform::Core::CloneMap& map) {
    // Only the caption needs mapping here: the copy constructor leaves a clone with no open list,
    // blocker or items.
    Selectable::RemapReferences(map);
    captionText_ = map.Map(captionText_.get());
}

void Dropdown::SetCaptionText(Text* text) {
    captionText_ = text;
    RefreshShownValue();
}

void Dropdown::Set(int value, bool sendCallback) {
    // The empty test also protects the clamp below, whose upper bound would otherwise be -1, under
    // its lower bound.
    if (value == value_ || options.empty()) return;
    value_ = std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
    if (sendCallback) onValueChanged.Invoke(value_);
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& added) {
    options.insert(options.end(), added.begin(), added.end());
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& text : texts) options.push_back(OptionData{text, {}});
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    auto* caption = captionText_.get();
    if (!caption) return;
    // The index can lie outside the options, as when there are none; the caption is then blank.
    bool shown = value_ >= 0 && value_ < static_cast<int>(options.size());
    caption->SetText(shown ? options[static_cast<size_t>(value_)].text : std::string());
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || IsExpanded()) return;
    auto* own = GetComponent<RectTransform>();
    Canvas* canvas = nullptr;
    if (auto* graphic = targetGraphic()) canvas = graphic->canvas();
    if (!canvas) canvas = GetComponentInParent<Canvas>();
    if (!own || !canvas) return;
    // Parenting to the root canvas, not the nearest one, lets the blocker's stretched anchors span
    // the root's whole rectangle.
    auto* root = canvas->rootCanvas()->transform();

    // The listeners below hold this reference and test it on each click, so they do not rely on
    // the drop-down outliving its list.
    Platform::Core::Ref<Dropdown> self(this);
    auto* blocker = OverlayNode("Blocker", root, ListSortingOrder - 1);
    auto* blockerRect = blocker->GetComponent<RectTransform>();
    blockerRect->SetAnchorMin(Vector2::zero());
    blockerRect->SetAnchorMax(Vector2::one());
    blockerRect->SetSizeDelta(Vector2::zero());
    // The image is invisible, but it gives the blocker a graphic for pointer hit tests to find.
    blocker->AddComponent<Image>()->color = Platform::Math::Color::clear();
    blocker->AddComponent<Button>()->onClick.AddListener([self] {
        if (auto* d = self.get()) d->Hide();
    });
    blocker_ = blocker;

    auto* list = OverlayNode("Dropdown List", root, ListSortingOrder);
    auto* listRect = list->GetComponent<RectTransform>();
    const float width = own->rect().width;
    const auto height = itemHeight * static_cast<float>(options.size());
    listRect->SetSizeDelta({width, height});
    // With the pivot at the middle of the top edge, the position set next is where the list's top
    // goes, and the list hangs down from there.
    listRect->SetPivot({0.5f, 1.0f});
    // Just below the drop-down.
    listRect->SetPosition(own->TransformPoint({own->rect().center().x, own->rect().yMin()}));
    list->AddComponent<Image>();
    list_ = list;
    items_.clear();
    for (size_t i = 0; i < options.size(); ++i) {
        auto* item = GameObject::Create("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        auto* rect = item->AddComponent<RectTransform>();
        rect->SetSizeDelta({width, itemHeight});
        // Item centres run down from the top edge: three items of height 80 make a height of 240
        // and offsets of 80, 0 and -80.
        rect->SetAnchoredPosition({0.0f, height / 2 - itemHeight * (static_cast<float>(i) + 0.5f)});
        auto* image = item->AddComponent<Image>();
        image->sprite = options[i].image;
        auto* button = item->AddComponent<Button>();
        button->SetTargetGraphic(image);
        auto* label = GameObject::Create("Item Label", item->transform());
        label->AddComponent<RectTransform>()->SetSizeDelta({width, itemHeight});
        auto* text = label->AddComponent<Text>();
        text->SetText(options[i].text);
        // Leaves the hit to the item's image, which is the button's target graphic.
        text->raycastTarget = false;
        button->onClick.AddListener([self, index = static_cast<int>(i)] {
            if (auto* d = self.get()) {
                // The value is set first, so listeners of onValueChanged run while the list is
                // still open.
                d->SetValue(index);
                d->Hide();
            }
        });
        items_.emplace_back(item);
    }
}

void Dropdown::Hide() {
    for (auto* ref : {&list_, &blocker_}) {
        // Items are children of the list, so destroying the list covers them. Clearing each
        // reference makes IsExpanded false at once, and a call with nothing open does nothing.
        if (auto* go = ref->get()) Destroy(go);
        *ref = nullptr;
    }
    items_.clear();
}

GameObject* Dropdown::ListItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<size_t>(index)].get();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnDisable() {
    // The list and blocker hang under the root canvas, not under this object, so disabling the
    // drop-down would otherwise leave them on screen.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

Platform::Reactive::Observable<int> Dropdown::OnValueChangedAsObservable() {
    return EventAsObservable<Dropdown, int>(this, &Dropdown::onValueChanged, [](const Dropdown& d) { return d.value(); });
}

}  // namespace Platform::UI
