#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Disposables.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/reactive/Unit.h"
#include "src/battle/hud/widgets/TickType.h"
#include "src/data/OptionSettingModel.h"

namespace Orvik::RemoteAPI {
class ApiCacheController;
}
namespace Orvik::Repository {
class OptionSettingRepository;
}

namespace Orvik::Battle {

class CameraOrganizer;
class ChangeGrayscaleBelowHierarchy;
class CharacterBehaviour;
class CinematicsPlayer;
class InGameInputView;
class InGameMissionsView;
class InGameOptionView;
class InGameSurvivorsView;
class InGameTicker;
class InGameTickMessageSettings;
class KengenMessage;
class ObserveCharacterBehaviour;
class RemoveBarrier;
class SphereLerpController;
class TimeLeft;
class TimeUpEffect;

// Turns the battle's events into what the local player sees: the HUD at the start, ticker
// notices, the survivors view and the observing overlays on the right characters, the camera on
// the local character, the world change of the immortal killer and the opening's cinematics.
class InGamePresenter : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    // Set in the scene; the option view may be absent.
    Platform::Core::Ref<InGameOptionView> optionView;
    Platform::Core::Ref<InGameSurvivorsView> survivorsView;
    Platform::Core::Ref<InGameMissionsView> missionsView;
    Platform::Core::Ref<InGameInputView> inputView;
    Platform::Core::Ref<InGameTicker> ticker;
    std::shared_ptr<const InGameTickMessageSettings> tickerMessageSettings;
    Platform::Core::Ref<TimeUpEffect> timeUpEffect;
    Platform::Core::Ref<KengenMessage> kengenMessage;
    Platform::Core::Ref<TimeLeft> timeLeft;
    Platform::Core::Ref<RemoveBarrier> removeBarrier;

    InGamePresenter();
    // A copy takes the scene references, not the services or subscriptions.
    InGamePresenter(const InGamePresenter& other);
    ~InGamePresenter() override;
    void RemapReferences(const Platform::Core::CloneMap& map) override;

    void Inject(CameraOrganizer* cameraOrganizer, CinematicsPlayer* cinematicsPlayer,
                std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository,
                SphereLerpController* sphereLerpController, std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController);
    // The repositories from the container; the scene's camera organizer, cinematics player and sphere
    // controller are the scene's own, found when first needed.
    void Inject(Platform::DI::DiContainer& container) override;

    CameraOrganizer* GetCameraOrganizer() const;
    CinematicsPlayer* GetCinematicsPlayer();
    SphereLerpController* GetSphereLerpController();
    // The stored options; the model's defaults without a repository.
    const OptionSettingModel& OptionSetting() const;
    // The scene's grayscale controller, looked up on first use; none when the scene has none.
    ChangeGrayscaleBelowHierarchy* GetChangeGrayscaleBelowHierarchy();

    // The option view's retire clicks; never without an option view.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnRetire() const;

    // Plays the stage's intro cinematics with the mission text; completes at once without them and
    // logs and completes when they fail, so the opening is never held up.
    Platform::Async::Task<> PlayCinematics(std::string missionText);

    void Show();
    void Hide();

    void NoticeExitOpened();
    void NoticeHalfTimeAgo();
    void NoticeRemainingOneMinutes();
    void NoticeTimeOver();

    void OnSurvivorJoin(CharacterBehaviour* character);
    void OnSurvivorLeave(std::int32_t instanceId);
    void OnLocalControlCharacterChanged(CharacterBehaviour* character);

    // The character the session last named as controlled here, else the session's or the world's.
    CharacterBehaviour* LocalControlCharacter() const;

    // Starts the world change and returns at once.
    void ChangeImmortalWorld();
    void StunImmortalKiller(float time);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Async::Task<> ChangeImmortalWorldAsync();
    void Tick(TickType type);
    void Tick(TickType type, const std::string& argument);

    Platform::Reactive::CompositeDisposable onLocalControlCharacterChangedDisposable;
    Platform::Core::Ref<CharacterBehaviour> localControlCharacter_;
    Platform::Core::Ref<CameraOrganizer> cameraOrganizer_;
    Platform::Core::Ref<CinematicsPlayer> cinematicsPlayer_;
    std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository_;
    Platform::Core::Ref<SphereLerpController> sphereLerpController_;
    std::shared_ptr<RemoteAPI::ApiCacheController> apiCacheController_;
    Platform::Core::Ref<ChangeGrayscaleBelowHierarchy> changeGrayscaleBelowHierarchy;
    bool grayscaleLookedUp_ = false;
    std::vector<Platform::Core::Ref<ObserveCharacterBehaviour>> observeCharacterBehaviours;
};

}  // namespace Orvik::Battle
