#pragma once
#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/reactive/Subjects.h"
#include "src/characters/CharacterSelectUIParameter.h"
#include "src/data/CharacterId.h"
#include "src/injection/TemplateAssetReferenceAsyncLazy.h"
#include "src/ui/AbstractRootUIInstaller.h"

namespace Orvik::UI {
class UIRoot;
}  // namespace Orvik::UI

namespace Orvik::Characters {

// The installer of the character select screen: its lazy on this installer's loader, the list's
// parameter and the lobby selection subject, which the profile and the detail screen share.
class CharacterSelectUIInstaller : public UI::AbstractRootUIInstaller {
public:
    static constexpr const char* OnLobbyCharacterSelectId = "OnLobbyCharacterSelect";

    // Makes the character select screen once and hands it out on every Get.
    class AsyncLazy : public TemplateAssetReferenceAsyncLazy<UI::UIRoot> {
    public:
        using TemplateAssetReferenceAsyncLazy<UI::UIRoot>::TemplateAssetReferenceAsyncLazy;
    };

    // Authored.
    Platform::Assets::AssetReference characterSelectUITemplateAssetReference;
    std::shared_ptr<CharacterSelectUIParameter> parameter = std::make_shared<CharacterSelectUIParameter>();

    CharacterSelectUIInstaller() = default;
    // A copy takes the authored fields; its subject is its own.
    CharacterSelectUIInstaller(const CharacterSelectUIInstaller& other)
        : AbstractRootUIInstaller(other),
          characterSelectUITemplateAssetReference(other.characterSelectUITemplateAssetReference),
          parameter(std::make_shared<CharacterSelectUIParameter>(*other.parameter)) {}

    void InstallBindings(Platform::DI::DiContainer& container) override;

private:
    std::shared_ptr<Platform::Reactive::Subject<CharacterId>> onCharacterSelect =
        std::make_shared<Platform::Reactive::Subject<CharacterId>>();
};

}  // namespace Orvik::Characters
