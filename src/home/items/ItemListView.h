#pragma once
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "src/home/items/PossessionItem.h"
#include "src/home/items/PossessionItemModel.h"
#include "src/ui/FadeBehaviour.h"

namespace Orvik::Home {

// The item list's widgets: rows copied from a row template under the content root, in the order
// they are added, and the text shown when nothing is owned.
class ItemListView : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::FadeBehaviour> fader;
    Platform::Core::Ref<Platform::UI::Button> closeButton;
    Platform::Core::Ref<PossessionItem> possessionItemTemplate;
    Platform::Core::Ref<Platform::Core::Transform> possessionItemListContentRoot;
    Platform::Core::Ref<Platform::Core::GameObject> notItemText;

    ItemListView() = default;
    ItemListView(const ItemListView& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // A new last row for the model; its taps publish the model's id on OnDetailShow.
    void AddPossessionItem(const PossessionItemModel& model);
    void SetNotItemText(bool isActive);

    Platform::Reactive::Observable<std::string> OnDetailShow() const { return onListItemButtonClicked; }
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnCloseButtonClicked() const;

    Platform::Async::Task<> Show();
    Platform::Async::Task<> Hide();
    // Fades out, then destroys the object of the screen's root.
    Platform::Async::Task<> HideAndDestroy();

protected:
    void Awake() override;

private:
    Platform::Reactive::Subject<std::string> onListItemButtonClicked;
};

}  // namespace Orvik::Home
