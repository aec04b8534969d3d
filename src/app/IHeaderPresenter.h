#pragma once
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "src/app/HeaderFooterMode.h"

namespace Orvik {

// What the application object needs of the header bar it instantiates: the bar itself lives with
// the home screens, above the shell.
class IHeaderPresenter {
public:
    virtual ~IHeaderPresenter() = default;
    virtual void SetHeaderMode(HeaderMode mode) = 0;
    // One element per press of the bar's back button.
    virtual Platform::Reactive::Observable<Platform::Reactive::Unit> OnBack() const = 0;
};

}  // namespace Orvik
