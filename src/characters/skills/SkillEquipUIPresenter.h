#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/characters/skills/SkillEquipUIArg.h"
#include "src/models/SkillSlot.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::RemoteAPI {
class ApiCacheController;
}
namespace Orvik::Repository {
class ICharacterRepository;
class ShareableSkillRepository;
}  // namespace Orvik::Repository

namespace Orvik::Characters {

class SkillEquipUIView;

// The skill equip screen's flow: reads the character and its candidates, builds the view, stores a
// changed slot through "EquipSkills" and hands it to the caller, or closes.
class SkillEquipUIPresenter : public Platform::Core::Behaviour,
                              public Platform::DI::IInjectable,
                              public UI::IPresenter,
                              public UI::IBack {
public:
    static constexpr const char* ConfirmTitle = "確認";
    static constexpr const char* ConfirmMessage = "特殊能力は変更前に戻ります。よろしいですか？";

    // Authored.
    Platform::Core::Ref<SkillEquipUIView> view;

    SkillEquipUIPresenter() = default;
    // A copy takes the authored fields; its services and signals are its own.
    SkillEquipUIPresenter(const SkillEquipUIPresenter& other) : Behaviour(other), IInjectable(other), view(other.view) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    // Fades in once the screen is built.
    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    // Closes at once, storing nothing.
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> OnCancel();
    Platform::Async::Task<> EquipSkills(std::string characterId, SkillSlot skillSlot);
    Platform::Async::Task<> HideAndDestroy();

protected:
    void Start() override;

private:
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onStarted;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    std::optional<SkillEquipUIArg> context;
    std::shared_ptr<Repository::ShareableSkillRepository> shareableSkillRepository;
    std::shared_ptr<Repository::ICharacterRepository> characterRepository;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
};

}  // namespace Orvik::Characters
