/*
 * Builds page navigation on a drop-down that holds all the state: its option count is the page
 * count and its value is the page index. SetupPagination fills it. A button click computes a
 * target index and passes it to MoveTo, which sets the drop-down and then refreshes the buttons.
 * Awake also feeds the drop-down's change event into OnMovePage, so a page picked from the list
 * takes the same path.
 */
#include "src/ui/PaginationView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/reactive/Disposables.h"
#include "platform/ui/UIEventObservable.h"
#include "src/ui/DialogParts.h"

namespace Orvik::UI {

using Platform::Core::Ref;
using Platform::Reactive::Observable;
using Platform::Reactive::Unit;

void PaginationView::RemapReferences(const Platform::Core::CloneMap& map) {
    // Goes through pointers to the members, so the assignment rewrites the fields themselves and
    // not copies of them.
    for (auto* button : {&pageLeftButton, &pageRightButton, &pageJumpStartPageButton, &pageJumpEndPageButton})
        *button = map.Map(button->get());
    dropdown = map.Map(dropdown.get());
}

void PaginationView::Awake() {
    Ref<PaginationView> self(this);
    auto wire = [&](const Observable<Unit>& clicks, void (PaginationView::*step)()) {
        Platform::Reactive::AddTo(clicks.Subscribe([self, step](const Unit&) {
            // The view may be gone when a click arrives, so it is reached through the Ref and not
            // through a captured this.
            if (auto* view = self.get()) (view->*step)();
        }),
                                  this);
    };
    wire(OnNextClicked(), &PaginationView::OnNextPage);
    wire(OnPrevClicked(), &PaginationView::OnPrevPage);
    wire(OnStartPageClicked(), &PaginationView::OnJumpFirstPage);
    wire(OnEndPageClicked(), &PaginationView::OnJumpEndPage);
    Platform::Reactive::AddTo(OnIndexChanged().Subscribe([self](int index) {
        if (auto* view = self.get()) view->OnMovePage(index);
    }),
                              this);
}

Observable<int> PaginationView::OnIndexChanged() const {
    auto* d = dropdown.get();
    // Without a drop-down the stream never emits, which lets Awake subscribe without a special
    // case.
    return d ? Platform::UI::EventAsObservable<Platform::UI::Dropdown, int>(d, &Platform::UI::Dropdown::onValueChanged)
             : Observable<int>::Never();
}

Observable<Unit> PaginationView::OnNextClicked() const { return DialogParts::Clicks(pageRightButton); }
Observable<Unit> PaginationView::OnPrevClicked() const { return DialogParts::Clicks(pageLeftButton); }
Observable<Unit> PaginationView::OnStartPageClicked() const { return DialogParts::Clicks(pageJumpStartPageButton); }
Observable<Unit> PaginationView::OnEndPageClicked() const { return DialogParts::Clicks(pageJumpEndPageButton); }

int PaginationView::TotalPageCount() const {
    auto* d = dropdown.get();
    return d ? static_cast<int>(d->options.size()) : 0;
}

int PaginationView::CurrentPageIndex() const {
    auto* d = dropdown.get();
    return d ? d->value() : 0;
}

void PaginationView::SetupPagination(int totalItemSize, int pageSize) {
    auto* d = dropdown.get();
    if (!d) return;
    d->ClearOptions();
    // 41 items at 20 a page give 2.05, rounded up to 3 pages. Dividing as float makes a page size
    // of 0 yield infinity or NaN, where an integer division would be undefined; isfinite then
    // turns either into 0 pages.
    const float quotient = std::ceil(static_cast<float>(totalItemSize) / static_cast<float>(pageSize));
    const int pages = std::isfinite(quotient) && quotient > 0.0f ? static_cast<int>(quotient) : 0;
    std::vector<Platform::UI::Dropdown::OptionData> options;
    options.reserve(static_cast<size_t>(pages));
    for (int n = 1; n <= pages; ++n) options.push_back({DropdownCaptionText + std::to_string(n), {}});
    d->AddOptions(options);
    d->SetValueWithoutNotify(0);
    // The silent reset above raises no change event that would lead to MoveTo, so the buttons are
    // refreshed here.
    SetPageButtons();
}

// Sets every control first and then switches off the ones that lead nowhere; the reverse order
// would turn those back on. With 3 pages, index 0 disables left and first, index 1 disables none,
// and index 2 disables right and last.
void PaginationView::SetPageButtons() {
    const bool several = TotalPageCount() > 1;
    for (auto* button : {&pageLeftButton, &pageRightButton, &pageJumpStartPageButton, &pageJumpEndPageButton})
        if (auto* b = button->get()) b->SetInteractable(several);
    if (auto* d = dropdown.get()) d->SetInteractable(several);
    auto disable = [](const Ref<Platform::UI::Button>& button) {
        if (auto* b = button.get()) b->SetInteractable(false);
    };
    if (CurrentPageIndex() == 0) {
        disable(pageLeftButton);
        disable(pageJumpStartPageButton);
    } else if (CurrentPageIndex() == LastPageIndex()) {
        disable(pageRightButton);
        disable(pageJumpEndPageButton);
    }
}

void PaginationView::MoveTo(int index) {
    // A changed value comes back through OnMovePage into this method with the same index. The
    // recursion ends only because setting an unchanged value must raise no event.
    if (auto* d = dropdown.get()) d->SetValue(index);
    SetPageButtons();
}

// Steps stop at the ends and don't wrap: at index 2 of 3 pages, min(3, 2) stays at 2.
void PaginationView::OnNextPage() { MoveTo(std::min(CurrentPageIndex() + 1, TotalPageCount() - 1)); }
void PaginationView::OnPrevPage() { MoveTo(std::max(CurrentPageIndex() - 1, 0)); }
void PaginationView::OnJumpFirstPage() { MoveTo(0); }
void PaginationView::OnJumpEndPage() { MoveTo(TotalPageCount() - 1); }
void PaginationView::OnMovePage(int index) { MoveTo(std::min(std::max(index, 0), TotalPageCount() - 1)); }

}  // namespace Orvik::UI
