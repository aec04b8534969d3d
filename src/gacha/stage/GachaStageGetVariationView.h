#pragma once
#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "src/gacha/stage/GachaStageAvatarIconView.h"

namespace Orvik::GachaStage {

// The skins of the granted skin's series, in series order, shown only while there is a series.
class GachaStageGetVariationView : public Platform::Core::Behaviour {
public:
    struct Model {
        // None: no series to show.
        std::optional<std::vector<GachaStageAvatarIconView::Model>> VariationAvatarIconModels;
    };

    // Authored.
    std::vector<Platform::Core::Ref<GachaStageAvatarIconView>> avatarIconViews;

    GachaStageGetVariationView() = default;
    GachaStageGetVariationView(const GachaStageGetVariationView& other) = default;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // The icon views in sibling order, one after the other; an icon view beyond the models is
    // hidden.
    Platform::Async::Task<> Configure(std::optional<Model> model);
    void PlayUnlockAnimationIfNeed();
};

}  // namespace Orvik::GachaStage
