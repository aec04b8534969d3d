#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "src/models/PortableItemModel.h"
#include "src/ui/AsyncSprite.h"
#include "src/ui/OrvikButton.h"

namespace Orvik {

// The button of one portable item slot: the slot's item icon, or the empty mark.
class BattleMatchMakingItemSelectionButton : public Platform::Core::Behaviour {
public:
    // Authored.
    Platform::Core::Ref<UI::AsyncSprite> itemImage;
    Platform::Core::Ref<Platform::Core::GameObject> emptyIcon;
    Platform::Core::Ref<UI::OrvikButton> button;

    BattleMatchMakingItemSelectionButton() = default;
    BattleMatchMakingItemSelectionButton(const BattleMatchMakingItemSelectionButton& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Without an item the empty mark shows at once; with one the call ends once its icon is on.
    Platform::Async::Task<> SetModel(std::shared_ptr<const PortableItemModel> item);
    void SetInteractable(bool flag);
    bool Interactable() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnClick() const;
};

}  // namespace Orvik
