/*
 * Runs the option settings screen between the stored options, the sound root, the application and
 * the view. Awake wires the view's events, and the stored options go into the view only once
 * injection has completed, after which the screen fades in. Volumes and quality levels take effect
 * as they change, whereas the switches, the camera sensitivity and the chosen levels reach the
 * repository in one write when Hide runs. Close goes through Hide, so the close button and back
 * both save before the root is destroyed.
 */
#include "src/home/options/OptionSettingUIPresenter.h"

#include <optional>
#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/di/DiContainer.h"
#include "platform/reactive/Disposables.h"
#include "src/app/App.h"
#include "src/data/Enum.h"
#include "src/repositories/OptionSettingRepository.h"
#include "src/sound/SoundRoot.h"
#include "src/strings/StringTable.h"
#include "src/ui/DialogParts.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Core::Ref;
using Platform::Reactive::AddTo;
using Platform::Reactive::Unit;

namespace {

// Parses the toggle id by the level's exact value name and puts it into the view's property; the
// level when it differs from the one the view held, else none.
template <class E>
std::optional<E> ChangeLevel(const std::string& id, OptionSettingUIView& view, E (OptionSettingUIView::*get)() const,
                             void (OptionSettingUIView::*set)(E)) {
    auto level = EnumFromName<E>(id);
    // Thrown before the setter runs, so an unknown id leaves the view's level as it was.
    if (!level) throw std::invalid_argument("Not a level name: " + id);
    // Read before the setter overwrites it; afterwards the comparison would find no difference and
    // no change would ever be applied.
    const E current = (view.*get)();
    (view.*set)(*level);
    if (*level == current) return std::nullopt;
    return level;
}

// The change goes through the sound root live at that moment, stored at once.
template <class Setter>
auto ToSoundRoot(Setter setter) {
    // Captures only the setter and looks the root up on each change, so it can't hold on to a root
    // that is gone. With no live root the change is dropped.
    return [setter](float volume) {
        if (auto* root = Sound::SoundRoot::Instance()) (root->*setter)(volume, true);
    };
}

}  // namespace

void OptionSettingUIPresenter::Inject(Platform::DI::DiContainer& container) {
    Inject(container.Resolve<Repository::OptionSettingRepository>(), container.Resolve<StringTable>(),
           *container.Resolve<Platform::Reactive::Subject<ResolutionLevel>>());
}

void OptionSettingUIPresenter::Inject(std::shared_ptr<Repository::OptionSettingRepository> repository, std::shared_ptr<StringTable> strings,
                                      Platform::Reactive::Subject<ResolutionLevel> resolutionChanged) {
    optionSettingRepository = std::move(repository);
    stringTable = std::move(strings);
    onResolutionChanged = std::move(resolutionChanged);
    // Must come last: if Awake has already registered its continuation, completing this starts the
    // screen, which reads the repository.
    onInjected.TrySetResult();
}

void OptionSettingUIPresenter::Awake() {
    auto* view = mainView.get();
    // Without a view nothing is wired and the screen never starts.
    if (!view) return;
    // The sliders take the current volumes before anyone listens, so opening stores nothing.
    if (auto* root = Sound::SoundRoot::Instance()) {
        view->SetTotalVolume(root->TotalVolume());
        view->SetMusicVolume(root->MusicVolume());
        view->SetVoiceVolume(root->VoiceVolume());
        view->SetSfxVolume(root->SfxVolume());
    }
    // The handlers hold a reference that they check on each event, and AddTo ties the
    // subscriptions to this component.
    Ref<OptionSettingUIPresenter> self(this);
    AddTo(view->OnCloseButtonClicked().Subscribe([self](const Unit&) {
        if (auto* p = self.get()) p->Close().Forget();
    }),
          this);
    // Switching tabs concerns the view alone, so this handler goes straight to it and not through
    // the presenter.
    Ref<OptionSettingUIView> viewRef = mainView;
    AddTo(view->OnSettingToggleChanged().Subscribe([viewRef](const std::string& id) {
        if (auto* v = viewRef.get()) v->SelectTab(id);
    }),
          this);
    AddTo(view->OnResolutionToggleChanged().Subscribe([self](const std::string& id) {
        if (auto* p = self.get()) p->ChangeResolution(id);
    }),
          this);
    AddTo(view->OnFrameRateToggleChanged().Subscribe([self](const std::string& id) {
        if (auto* p = self.get()) p->ChangeFrameRate(id);
    }),
          this);
    AddTo(view->OnLodBiasToggleChanged().Subscribe([self](const std::string& id) {
        if (auto* p = self.get()) p->ChangeLodBias(id);
    }),
          this);
    AddTo(view->OnAssetDownloadButtonClicked().Subscribe([self](const Unit&) {
        if (auto* p = self.get()) p->DownloadAllAssets().Forget();
    }),
          this);
    AddTo(view->OnTotalVolumeChanged().Subscribe(ToSoundRoot(&Sound::SoundRoot::SetTotalVolume)), this);
    AddTo(view->OnMusicVolumeChanged().Subscribe(ToSoundRoot(&Sound::SoundRoot::SetMusicVolume)), this);
    AddTo(view->OnVoiceVolumeChanged().Subscribe(ToSoundRoot(&Sound::SoundRoot::SetVoiceVolume)), this);
    AddTo(view->OnSfxVolumeChanged().Subscribe(ToSoundRoot(&Sound::SoundRoot::SetSfxVolume)), this);

    // Waits for injection here because Awake may run before it; the view is wired by then,
    // whichever comes first.
    onInjected.GetTask().OnCompleted([self] {
        if (auto* p = self.get()) p->StartInternal();
    });
}

// Reached only through the completion of injection, so the repository is used without a check; an
// earlier call would dereference an empty pointer.
void OptionSettingUIPresenter::StartInternal() {
    auto* view = mainView.get();
    if (!view) return;
    const OptionSettingModel& model = optionSettingRepository->Get();
    view->SetAutoFire(model.AutoFireEnabled);
    view->SetTapFire(model.TapFireEnabled);
    view->SetIsToggleBehindLook(model.IsToggleBehindLook);
    view->SetDisableCameraShake(model.CameraShakeDisabled);
    view->InitializeResolution(model.ResolutionLevel);
    view->InitializeFrameRate(model.FrameRateLevel);
    view->InitializeLodBias(model.LodBiasLevel);
    view->SetCameraSensitivity(model.CameraSensitivity);
    // Comes after the controls are filled, so the fade reveals the stored values and not the
    // template's.
    Show().Forget();
}

Task<> OptionSettingUIPresenter::Show() {
    if (auto* view = mainView.get()) return view->FadeIn();
    // With no view there is nothing to fade, and a waiting caller goes on at once.
    return Platform::Async::CompletedTask();
}

Task<> OptionSettingUIPresenter::Hide() {
    // Saves before the fade begins, so the options are stored even if the screen is destroyed
    // while it is still fading.
    Save();
    if (auto* view = mainView.get()) return view->FadeOut();
    return Platform::Async::CompletedTask();
}

void OptionSettingUIPresenter::Save() {
    auto* view = mainView.get();
    // Before injection there is nothing to store into, and the screen shows nothing stored yet.
    if (!view || !optionSettingRepository) return;
    // Works on a copy, so the stored options change only through the single Set at the end.
    OptionSettingModel model = optionSettingRepository->Get();
    model.AutoFireEnabled = view->GetAutoFire();
    model.TapFireEnabled = view->GetTapFire();
    model.IsToggleBehindLook = view->GetIsToggleBehindLook();
    model.CameraShakeDisabled = view->GetDisableCameraShake();
    model.ResolutionLevel = view->ResolutionLevel();
    model.FrameRateLevel = view->FrameRateLevel();
    model.LodBiasLevel = view->LodBiasLevel();
    model.CameraSensitivity = view->GetCameraSensitivity();
    optionSettingRepository->Set(model);
}

Task<> OptionSettingUIPresenter::Close() {
    // The screen can be destroyed during the fade, for example by a scene change, so the reference
    // is checked before this object is touched again.
    Ref<OptionSettingUIPresenter> self(this);
    auto hiding = Hide();
    co_await hiding;
    if (!self) co_return;
    Platform::Core::Object::Destroy(UI::DialogParts::ScreenRootObject(this));
}

// Leaves the caller's scene transition flag as it is.
Task<> OptionSettingUIPresenter::OnBack(bool&) { return Close(); }

Task<> OptionSettingUIPresenter::DownloadAllAssets() {
    Ref<OptionSettingUIPresenter> self(this);
    // Takes a share of the table before waiting, so the notice can still be shown if the presenter
    // is destroyed during the download.
    auto strings = stringTable;
    auto download = App::DownloadAllAssets();
    const auto status = co_await download;
    switch (status) {
        case App::DownloadAssetsStatus::NoData: {
            auto* app = App::Instance();
            // Without the application or the table the notice is skipped and the call ends
            // normally.
            if (!app || !strings) co_return;
            auto notice = app->NotifyInformation(strings->GetLocalized(StringTableKey::AllDownloadTitle),
                                                 strings->GetLocalized(StringTableKey::AllDownloadNoData));
            co_await notice;
            co_return;
        }
        // Every known status returns inside the switch, so only a value outside the three reaches
        // the throw below.
        case App::DownloadAssetsStatus::Cancel:
        case App::DownloadAssetsStatus::Complete:
            co_return;
    }
    throw std::out_of_range("Download status " + std::to_string(static_cast<int>(status)) + " is out of range");
}

void OptionSettingUIPresenter::ChangeResolution(const std::string& id) {
    if (!mainView) return;
    // Choosing the level that the view already holds yields none, so neither the application nor
    // the listeners hear of it.
    if (auto level = ChangeLevel<ResolutionLevel>(id, *mainView, &OptionSettingUIView::ResolutionLevel, &OptionSettingUIView::SetResolution)) {
        if (auto* app = App::Instance()) app->SetResolution(*level);
        // Sent after the application has taken the new level, and sent even when there is no
        // application instance.
        onResolutionChanged.OnNext(*level);
    }
}

void OptionSettingUIPresenter::ChangeFrameRate(const std::string& id) {
    if (!mainView) return;
    // Takes effect at once in the application, but is stored only when the screen hides. Unlike
    // the resolution, it notifies no subject.
    if (auto level = ChangeLevel<FrameRateLevel>(id, *mainView, &OptionSettingUIView::FrameRateLevel, &OptionSettingUIView::SetFrameRate))
        if (auto* app = App::Instance()) app->SetFrameRate(*level);
}

void OptionSettingUIPresenter::ChangeLodBias(const std::string& id) {
    if (!mainView) return;
    // Follows the frame rate's path: the view is updated first, then the application, and only for
    // a level that differs.
    if (auto level = ChangeLevel<LodBiasLevel>(id, *mainView, &OptionSettingUIView::LodBiasLevel, &OptionSettingUIView::SetLodBias))
        if (auto* app = App::Instance()) app->SetLodBias(*level);
}

}  // namespace Orvik::Home
