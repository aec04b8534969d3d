#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/characters/skillstairs/SkillStairsUIArg.h"
#include "src/data/SkillStairsResetPrice.h"
#include "src/models/CharacterModel.h"

namespace Orvik::RemoteAPI {
class ApiCacheController;
class BackendTitleDataAPI;
}  // namespace Orvik::RemoteAPI
namespace Orvik::Repository {
class ICharacterRepository;
}

namespace Orvik::Characters {

class SkillStairsView;

// The skill stairs screen's flow: reads the character, draws its stairs, and sends learning,
// levelling and reset to the backend, redrawing from what it then holds.
class SkillStairsPresenter : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    static constexpr const char* ResetTitle = "スキルリセット";
    static constexpr const char* ResetMessage = "神玉を{0}個消費してリセットしますか？";

    // Authored.
    Platform::Core::Ref<SkillStairsView> view;

    SkillStairsPresenter() = default;
    // A copy takes the authored fields; its services and signals are its own.
    SkillStairsPresenter(const SkillStairsPresenter& other) : Behaviour(other), IInjectable(other), view(other.view) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;

    Platform::Async::Task<> StartInternal();
    Platform::Async::Task<> GrowthSkillStairs(std::string characterId, std::string skillId, std::int32_t level);
    Platform::Async::Task<> ResetSkillStairs(std::string characterId);
    Platform::Async::Task<SharedModel::SkillStairsResetPrice> GetResetPrice();
    // The argument's character, or the first listed for an empty id; none when there is none.
    Platform::Async::Task<std::optional<CharacterModel>> SelectCharacter();

    // True once the screen is filled and fading in.
    bool Started() const { return started; }

protected:
    void Start() override;

private:
    // A character the screen cannot show: once the scene is in the history, back where it came from.
    Platform::Async::Task<> Leave(std::string what);

    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
    std::optional<SkillStairsUIArg> context;
    std::shared_ptr<Repository::ICharacterRepository> characterRepository;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController;
    std::shared_ptr<RemoteAPI::BackendTitleDataAPI> backendTitleDataAPI;
    std::shared_ptr<Platform::Reactive::Subject<Platform::Reactive::Unit>> onCurrencyChanged;
    bool started = false;
};

}  // namespace Orvik::Characters
