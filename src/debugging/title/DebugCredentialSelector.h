#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/di/IInjectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subjects.h"
#include "platform/ui/Dropdown.h"
#include "src/debugging/DebugCredentialRepository.h"
#include "src/login/CredentialRepository.h"

namespace Orvik::Title {
class AccountLinkService;
class TitleScene;
}  // namespace Orvik::Title

namespace Orvik::Debugging {

// The title debug panel's dropdown of the stored test credentials of the current backend title.
// Picking one makes it the title's login credential; "No credential selected" removes that.
class DebugCredentialSelector : public Platform::Core::Behaviour, public Platform::DI::IInjectable {
public:
    static constexpr const char* NoCredentialText = "No credential selected";

    // Authored.
    Platform::Core::Ref<Platform::UI::Dropdown> dropdown;

    DebugCredentialSelector() = default;
    // A copy takes the authored fields; its subscriptions and signals are its own.
    DebugCredentialSelector(const DebugCredentialSelector& other);
    void RemapReferences(const Platform::Core::CloneMap& map) override;
    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<Title::AccountLinkService> service);

    // Rebuilds the options; selects the current login credential's entry when there is one.
    void BuildOptions();
    void ClearSelection();
    // After every change the selector makes.
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnSelectionChanged() const { return onSelectionChanged; }

    // Every character but the last four as an asterisk.
    static std::string MaskedKey(const std::string& key);
    static std::string OptionText(const Authentication::BackendCredential& credential);

protected:
    void Awake() override;

private:
    using CredentialPtr = DebugCredentialCollection::CredentialPtr;
    // The stored entries of the current title, in list order.
    std::vector<CredentialPtr> TitleEntries();
    void OnPicked(int index);
    void OnCredentialAdd(CredentialPtr credential);
    void StartInternal();
    Title::TitleScene* TitleScene();

    Authentication::CredentialRepository credentialRepository;
    DebugCredentialRepository debugCredentialRepository;
    Platform::Reactive::Subject<Platform::Reactive::Unit> onSelectionChanged;
    Platform::Core::Ref<Title::TitleScene> titleScene;
    std::shared_ptr<Title::AccountLinkService> accountLinkService;
    Platform::Reactive::AsyncSubject<Platform::Reactive::Unit> onInjected;
};

}  // namespace Orvik::Debugging
