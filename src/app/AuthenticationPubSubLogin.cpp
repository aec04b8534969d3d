/*
 * Adapts the login service to the interface the pub/sub channels use, looking the service up on
 * each call and holding no state itself.
 */
#include "src/app/AuthenticationPubSubLogin.h"

#include "src/login/Authentication.h"

namespace Orvik {

using AzureWebPubSub::SessionPtr;

Platform::Reactive::Observable<SessionPtr> AuthenticationPubSubLogin::OnLoggedIn() const {
    // The lambda runs for each subscriber, so the service is looked up on subscription and not
    // when the stream is requested. A subscription stays with the service it found; without one,
    // the observer receives neither a value nor a completion.
    return Platform::Reactive::Observable<SessionPtr>::Create(
        [](const Platform::Reactive::ObserverPtr<SessionPtr>& observer) -> Platform::Reactive::DisposablePtr {
            auto* service = Authentication::Authentication::Instance();
            if (!service) return Platform::Reactive::Disposable::Empty();
            return service->OnLoggedIn().Subscribe(
                [observer](const std::shared_ptr<Authentication::BackendSession>& session) { observer->OnNext(session); },
                [observer](std::exception_ptr error) { observer->OnError(error); },
                [observer] { observer->OnCompleted(); });
        });
}

bool AuthenticationPubSubLogin::LoggedIn() const {
    auto* service = Authentication::Authentication::Instance();
    return service && service->LoggedIn();
}

SessionPtr AuthenticationPubSubLogin::CurrentSession() const {
    auto* service = Authentication::Authentication::Instance();
    return service ? service->CurrentSession() : nullptr;
}

}  // namespace Orvik
