#pragma once
#include <memory>

#include "platform/async/Task.h"

namespace Orvik::Repository {
class TitleDataRepository;
}

namespace Orvik::Home {

class StreamSelectDialogAsyncFactory;

// What the home presenter's live-streaming entry points do (its OpenMirattivUI,
// BroadcastOnMirattiv and WatchOnMirattiv forward here with their two fields).
class LiveStreamingEntryPoints {
public:
    // Creates the dialog, wires its two choices to the two below and stacks it as a modal view
    // destroyed at the next main-scene change.
    static Platform::Async::Task<> OpenMirattivUI(std::shared_ptr<StreamSelectDialogAsyncFactory> streamSelectDialogAsyncFactory,
                                                  std::shared_ptr<Repository::TitleDataRepository> titleDataRepository);
    // Open title data "ExternalURLs"'s broadcast (watch) address in the browser.
    static Platform::Async::Task<> BroadcastOnMirattiv(std::shared_ptr<Repository::TitleDataRepository> titleDataRepository);
    static Platform::Async::Task<> WatchOnMirattiv(std::shared_ptr<Repository::TitleDataRepository> titleDataRepository);
};

}  // namespace Orvik::Home
