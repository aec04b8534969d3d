#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Subjects.h"
#include "src/data/OptionSettingModel.h"
#include "src/home/options/OptionSettingUIView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik {
class StringTable;
namespace Repository {
class OptionSettingRepository;
}
}  // namespace Orvik

namespace Orvik::Home {

// The option settings screen: fills the view from the stored options and the sound root's
// volumes, applies each volume and quality level as it changes, and stores the options whenever
// the screen hides. Saving starts from the stored options, so what the screen does not show
// (the tracking level) keeps its stored value.
class OptionSettingUIPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<OptionSettingUIView> mainView;

    OptionSettingUIPresenter() = default;
    OptionSettingUIPresenter(const OptionSettingUIPresenter& other) : Behaviour(other), mainView(other.mainView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { mainView = map.Map(mainView.get()); }

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository, std::shared_ptr<StringTable> stringTable,
                Platform::Reactive::Subject<ResolutionLevel> onResolutionChanged);

    Platform::Async::Task<> Show() override;
    // Saves, then fades out.
    Platform::Async::Task<> Hide() override;
    // Hides, then destroys the screen's root.
    Platform::Async::Task<> Close();
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;
    // A NoData answer shows the notice; the other answers end quietly.
    Platform::Async::Task<> DownloadAllAssets();

    // Toggle ids are the level's value names; another id throws std::invalid_argument and
    // applies nothing.
    void ChangeResolution(const std::string& level);
    void ChangeFrameRate(const std::string& level);
    void ChangeLodBias(const std::string& level);

protected:
    void Awake() override;

private:
    void StartInternal();
    void Save();

    Platform::Async::TaskCompletionSource<> onInjected;
    std::shared_ptr<Repository::OptionSettingRepository> optionSettingRepository;
    std::shared_ptr<StringTable> stringTable;
    Platform::Reactive::Subject<ResolutionLevel> onResolutionChanged;
};

}  // namespace Orvik::Home
