#pragma once
#include <memory>
#include <string>
#include <variant>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/IInjectable.h"
#include "src/behaviour/UniqueBehaviour.h"
#include "src/shop/BattlePassPurchaseLevelToastArg.h"
#include "src/ui/ToastAsyncFactory.h"
#include "src/utils/TaskQueue.h"

namespace Orvik::UI {

// Shows the application's toasts strictly one at a time, in the order they were asked for: at most
// 99 wait (a new one then drops the oldest waiting), and each is a new toast from the factory.
// A caller's wait ends when its toast has faded out and its object is destroyed; as cancelled when
// its token was cancelled during the toast; with the failure when the toast could not be created
// or failed; and with ToastDroppedException when the toast was dropped unshown (a full queue, or
// the controller destroyed first).
class ToasterController : public UniqueBehaviour<ToasterController>, public Platform::DI::IInjectable {
public:
    static constexpr int MaxQueueSize = 99;

    class ToastDroppedException : public std::runtime_error {
    public:
        ToastDroppedException() : std::runtime_error("The toast was dropped before it was shown") {}
    };

    ToasterController() = default;
    ToasterController(const ToasterController& other) : UniqueBehaviour(other) {}

    void Inject(Platform::DI::DiContainer& container) override;
    void Inject(std::shared_ptr<ToastAsyncFactory> factory) { toastAsyncFactory = std::move(factory); }

    Platform::Async::Task<> Notify(std::string text, bool tapToClose, Platform::Async::CancellationToken cancellation);
    Platform::Async::Task<> Notify(Shop::BattlePassPurchaseLevelToastArg arg, bool tapToClose,
                                   Platform::Async::CancellationToken cancellation);

    // The application's toasts through the live controller; with none the wait fails at once
    // (std::logic_error) instead of never ending.
    static Platform::Async::Task<> Request(std::string text, bool tapToClose, Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<> Request(Shop::BattlePassPurchaseLevelToastArg arg);

    // Toasts waiting for their turn.
    int Waiting() const { return taskQueue.Count(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct ToastRequest;
    Platform::Async::Task<> Enqueue(std::variant<std::string, Shop::BattlePassPurchaseLevelToastArg> content,
                                    bool tapToClose, Platform::Async::CancellationToken cancellation);
    static Platform::Async::Task<> Run(std::shared_ptr<ToastAsyncFactory> factory, std::shared_ptr<ToastRequest> request);

    std::shared_ptr<ToastAsyncFactory> toastAsyncFactory;
    TaskQueue taskQueue{MaxQueueSize, 1};
};

}  // namespace Orvik::UI
