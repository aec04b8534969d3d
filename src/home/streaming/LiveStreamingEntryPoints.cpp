/*
 * Opens the streaming dialog and sends its two choices to outside addresses taken from the title
 * data. OpenMirattivUI awaits the dialog's creation, subscribes to both buttons and only then
 * stacks it; each click starts its own task that nobody waits for. Both choices end in
 * OpenExternalUrl, which differs only in the address it picks.
 */
#include "src/home/streaming/LiveStreamingEntryPoints.h"

#include "platform/core/Object.h"
#include "platform/device/UrlOpener.h"
#include "src/app/App.h"
#include "src/home/StreamSelectDialogAsyncFactory.h"
#include "src/home/streaming/StreamSelectDialog.h"
#include "src/repositories/TitleDataRepository.h"
#include "src/ui/UIRoot.h"

namespace Orvik::Home {

using Platform::Async::Task;
using Platform::Reactive::Unit;

namespace {

// The repository is taken by value, so the coroutine holds it across the await even if the caller
// lets go.
Task<> OpenExternalUrl(std::shared_ptr<Repository::TitleDataRepository> titleDataRepository, bool broadcast) {
    auto urls = co_await titleDataRepository->GetExternalUrls();
    // Without the title data there is no address to open.
    if (!urls) co_return;
    Platform::Device::UrlOpener::OpenURL(broadcast ? urls->MirrativBroadcastUrl : urls->MirrativWatchUrl);
}

}  // namespace

Task<> LiveStreamingEntryPoints::OpenMirattivUI(std::shared_ptr<StreamSelectDialogAsyncFactory> streamSelectDialogAsyncFactory,
                                                std::shared_ptr<Repository::TitleDataRepository> titleDataRepository) {
    auto* root = co_await streamSelectDialogAsyncFactory->Create();
    // Without a created root there is nothing to wire or stack, so the task just ends.
    if (!root) co_return;
    auto* dialog = root->GetComponentInChildren<StreamSelectDialog>(true);
    if (dialog) {
        // The lambdas capture the repository themselves, because the clicks come after this
        // coroutine has finished. Both subscriptions are tied to the dialog.
        Platform::Reactive::AddTo(dialog->OnBroadcastButtonClicked().Subscribe([titleDataRepository](const Unit&) {
            BroadcastOnMirattiv(titleDataRepository).Forget();
        }), dialog);
        Platform::Reactive::AddTo(dialog->OnWatchButtonClicked().Subscribe([titleDataRepository](const Unit&) {
            WatchOnMirattiv(titleDataRepository).Forget();
        }), dialog);
    }
    App::DoModal(root, true);
}

Task<> LiveStreamingEntryPoints::BroadcastOnMirattiv(std::shared_ptr<Repository::TitleDataRepository> titleDataRepository) {
    return OpenExternalUrl(std::move(titleDataRepository), true);
}

Task<> LiveStreamingEntryPoints::WatchOnMirattiv(std::shared_ptr<Repository::TitleDataRepository> titleDataRepository) {
    return OpenExternalUrl(std::move(titleDataRepository), false);
}

}  // namespace Orvik::Home
