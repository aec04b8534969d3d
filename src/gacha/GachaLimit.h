#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "src/data/UserLottery.h"
#include "src/gacha/GachaLimitData.h"
#include "src/gacha/LimitObject.h"
#include "src/ui/CurrencyIcon.h"

namespace Orvik {

// The guarantee progress of a lottery: the draws since the last top threshold, a mark per
// threshold and a gauge towards the top one.
class GachaLimit : public Platform::Core::Behaviour {
public:
    static constexpr const char* CurrencyCode = "TS";

    // Authored.
    Platform::Core::Ref<LimitObject> topLimitObject;
    Platform::Core::Ref<LimitObject> limitObjectTemplate;
    Platform::Core::Ref<Platform::Core::Transform> limitObjectParent;
    Platform::Core::Ref<Platform::Core::GameObject> slashObjectTemplate;
    Platform::Core::Ref<Platform::Core::GameObject> determineObjectTemplate;
    Platform::Core::Ref<Platform::UI::Text> nowCountText;
    Platform::Core::Ref<Platform::UI::Image> gaugeImage;
    Platform::Core::Ref<Icon::CurrencyIcon> currencyIcon;

    GachaLimit() = default;
    // A copy starts without objects of its own.
    GachaLimit(const GachaLimit& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Clear();
    // Thresholds without a positive top count show nothing but the count 0; a rarity name that is
    // not a rarity is left out of its mark.
    void SetData(const std::optional<SharedModels::UserLottery>& userLottery, const std::vector<GachaLimitData>& limits);

    // What SetData made, in order.
    const std::vector<Platform::Core::Ref<Platform::Core::GameObject>>& InstantiateObjectList() const { return instantiateObjectList; }

protected:
    void Awake() override;

private:
    std::vector<Platform::Core::Ref<Platform::Core::GameObject>> instantiateObjectList;
};

}  // namespace Orvik
