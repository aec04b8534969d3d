#pragma once
#include <memory>
#include <string>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/di/IInjectable.h"
#include "src/home/support/ContactAddress.h"
#include "src/home/support/SupportMenuView.h"
#include "src/ui/IBack.h"
#include "src/ui/IPresenter.h"

namespace Orvik::UI {
class WebViewDialogFactory;
}
namespace Orvik::Repository {
class PlayerRepository;
}

namespace Orvik::Home {

// The support menu: the contact form in the device's browser with the player's details in its
// query, and the privacy policy, terms and licences in web view dialogs over the menu. Each tap
// runs its own action.
class SupportMenuPresenter : public Platform::Core::Behaviour, public UI::IPresenter, public UI::IBack, public Platform::DI::IInjectable {
public:
    // Authored.
    Platform::Core::Ref<SupportMenuView> supportMenuView;

    SupportMenuPresenter() = default;
    SupportMenuPresenter(const SupportMenuPresenter& other) : Behaviour(other), supportMenuView(other.supportMenuView) {}
    void RemapReferences(const Platform::Core::CloneMap& map) override { supportMenuView = map.Map(supportMenuView.get()); }

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory, std::shared_ptr<Repository::PlayerRepository> playerRepository);

    Platform::Async::Task<> Show() override;
    Platform::Async::Task<> Hide() override;
    Platform::Async::Task<> OnBack(bool& withSceneTransition) override;

    // The active profile's contact address, opened in the browser with the player's details.
    Platform::Async::Task<> OpenContact();
    Platform::Async::Task<> OpenPrivacyPolicy();
    Platform::Async::Task<> OpenTerms();
    Platform::Async::Task<> OpenLicense();

    // The contact address as it is opened: `contactUrl`'s scheme, host, port and path with the
    // query of GetParameterUserInfo. A text that is not an absolute address throws
    // std::invalid_argument before anything is read.
    Platform::Async::Task<std::string> ContactAddressFor(std::string contactUrl);
    // The address's own query pairs, then "user_id", "user_name", "os_version", "app_version" and
    // "device", written as a form query; each value encoded once.
    Platform::Async::Task<std::string> GetParameterUserInfo(ContactAddress uri);

protected:
    void Awake() override;

private:
    void StartInternal();
    Platform::Async::Task<> OpenWebView(std::string url);

    Platform::Async::TaskCompletionSource<> onInjected;
    std::shared_ptr<UI::WebViewDialogFactory> webViewDialogFactory;
    std::shared_ptr<Repository::PlayerRepository> playerRepository;
};

}  // namespace Orvik::Home
