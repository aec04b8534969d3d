#include "src/debugging/title/DebugCredentialSelector.h"

#include "platform/core/Engine.h"
#include "platform/reactive/Disposables.h"
#include "platform/ui/UIEventObservable.h"
#include "src/settings/AppSetting.h"
#include "src/title/AccountLinkService.h"
#include "src/title/TitleScene.h"

namespace Orvik::Debugging {

using Platform::Core::Ref;
using Platform::Reactive::Unit;

DebugCredentialSelector::DebugCredentialSelector(const DebugCredentialSelector& other)
    : Behaviour(other), IInjectable(other), dropdown(other.dropdown) {}

void DebugCredentialSelector::RemapReferences(const Platform::Core::CloneMap& map) { dropdown = map.Map(dropdown.get()); }

void DebugCredentialSelector::Inject(Platform::DI::DiContainer& container) {
    Inject(container.TryResolve<Title::AccountLinkService>());
}

void DebugCredentialSelector::Inject(std::shared_ptr<Title::AccountLinkService> service) {
    accountLinkService = std::move(service);
    onInjected.OnNext(Unit{});
    onInjected.OnCompleted();
}

std::string DebugCredentialSelector::MaskedKey(const std::string& key) {
    if (key.size() <= 4) return key;
    return std::string(key.size() - 4, '*') + key.substr(key.size() - 4);
}

std::string DebugCredentialSelector::OptionText(const Authentication::BackendCredential& credential) {
    return credential.Type + " : " + credential.TitleId + "\n" + MaskedKey(credential.Key);
}

std::vector<DebugCredentialSelector::CredentialPtr> DebugCredentialSelector::TitleEntries() {
    const std::string titleId = AppSetting::BackendTitleId();
    std::vector<CredentialPtr> kept;
    for (const auto& entry : debugCredentialRepository.Restore().Entries())
        if (entry && entry->TitleId == titleId) kept.push_back(entry);
    return kept;
}

void DebugCredentialSelector::BuildOptions() {
    auto* d = dropdown.get();
    if (!d) return;
    const auto kept = TitleEntries();
    const auto current = credentialRepository.Get(AppSetting::BackendTitleId());
    std::vector<std::string> texts{NoCredentialText};
    for (const auto& entry : kept) texts.push_back(OptionText(*entry));
    d->ClearOptions();
    d->AddOptions(texts);
    if (current) {
        int index = 0;
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (kept[i]->Key == current->Key) {
                index = static_cast<int>(i) + 1;
                break;
            }
        d->SetValue(index);
    }
    d->RefreshShownValue();
}

void DebugCredentialSelector::ClearSelection() {
    BuildOptions();
    if (auto* d = dropdown.get()) d->SetValue(0);
}

void DebugCredentialSelector::OnPicked(int index) {
    const auto kept = TitleEntries();
    CredentialPtr picked;
    if (index > 0 && static_cast<std::size_t>(index) <= kept.size()) picked = kept[static_cast<std::size_t>(index) - 1];
    credentialRepository.Set(AppSetting::BackendTitleId(), picked);
    onSelectionChanged.OnNext(Unit{});
}

void DebugCredentialSelector::OnCredentialAdd(CredentialPtr credential) {
    if (!credential) return;
    debugCredentialRepository.Add(std::move(credential));
    BuildOptions();
    onSelectionChanged.OnNext(Unit{});
}

Title::TitleScene* DebugCredentialSelector::TitleScene() {
    if (auto* scene = titleScene.get()) return scene;
    for (auto* go : Platform::Core::Engine::Require().AllGameObjects()) {
        if (go->IsDestroyRequested()) continue;
        if (auto* scene = go->GetComponent<Title::TitleScene>()) {
            titleScene = scene;
            return scene;
        }
    }
    return nullptr;
}

void DebugCredentialSelector::Awake() {
    BuildOptions();
    Ref<DebugCredentialSelector> self(this);
    if (auto* d = dropdown.get())
        Platform::Reactive::AddTo(Platform::UI::EventAsObservable<Platform::UI::Dropdown, int>(d, &Platform::UI::Dropdown::onValueChanged).Subscribe([self](const int& index) {
                                      if (auto* selector = self.get()) selector->OnPicked(index);
                                  }),
                                  this);
    if (auto* scene = TitleScene())
        Platform::Reactive::AddTo(scene->OnCredentialAdd().Subscribe([self](const CredentialPtr& credential) {
                                      if (auto* selector = self.get()) selector->OnCredentialAdd(credential);
                                  }),
                                  this);
    Platform::Reactive::AddTo(onInjected.Subscribe([self](const Unit&) {
                                  if (auto* selector = self.get()) selector->StartInternal();
                              }),
                              this);
}

void DebugCredentialSelector::StartInternal() {
    if (!accountLinkService) return;
    Ref<DebugCredentialSelector> self(this);
    Platform::Reactive::AddTo(accountLinkService->OnCredentialAdd().Subscribe([self](const CredentialPtr& credential) {
                                  if (auto* selector = self.get()) selector->OnCredentialAdd(credential);
                              }),
                              this);
}

}  // namespace Orvik::Debugging
