#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/core/Object.h"
#include "platform/di/Installer.h"
#include "src/addressable/AssetLoader.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::GachaStage {

class GachaStageUIArg;
class GachaStageTitleView;
class GachaStageItemCapsulesView;
class GachaStagePickupView;
class GachaTimelineDirector;

// The installer of the gacha stage scene: the draw's token and record factories, the lottery
// service, the stage screen's lazy on a loader of its own (which goes with the installer), and the
// scene's title, capsules, reveal and timeline director.
class GachaStageInstaller : public Platform::DI::MonoInstaller {
public:
    // Makes the gacha stage screen once and hands it out on every Get; an argument counts when it is made.
    class MainUIAsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot, GachaStageUIArg> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot, GachaStageUIArg>::TemplateAssetReferenceAsyncLazy;
    };

    // Authored.
    Platform::Assets::AssetReference mainUITemplateAssetReference;
    Platform::Core::Ref<GachaStageTitleView> titleView;
    Platform::Core::Ref<GachaStageItemCapsulesView> capsulesView;
    Platform::Core::Ref<GachaStagePickupView> pickupView;
    Platform::Core::Ref<GachaTimelineDirector> timelineDirector;

    GachaStageInstaller() : assetLoader(std::make_unique<Orvik::AssetLoader>()) {}
    // A copy owns a loader of its own.
    GachaStageInstaller(const GachaStageInstaller& other)
        : MonoInstaller(other),
          mainUITemplateAssetReference(other.mainUITemplateAssetReference),
          titleView(other.titleView),
          capsulesView(other.capsulesView),
          pickupView(other.pickupView),
          timelineDirector(other.timelineDirector),
          assetLoader(std::make_unique<Orvik::AssetLoader>()) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void InstallBindings(Platform::DI::DiContainer& container) override;
    // The draw's item and token factories and the lottery service over the staging settings bound
    // above; the gacha scene, which draws, binds the same.
    static void BindDraw(Platform::DI::DiContainer& container);

protected:
    void OnDestroy() override { assetLoader->Dispose(); }

private:
    std::unique_ptr<Orvik::AssetLoader> assetLoader;
};

}  // namespace Orvik::GachaStage
