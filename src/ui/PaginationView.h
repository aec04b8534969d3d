#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"

namespace Orvik::UI {

// The page chooser under a paged list: a drop-down of pages "ページ1", "ページ2", ... with previous,
// next, first-page and last-page buttons. The owner says how many items and how many a page; it
// loads the page whose index OnIndexChanged reports.
class PaginationView : public Platform::Core::Behaviour {
public:
    static constexpr const char* DropdownCaptionText = "ページ";

    Platform::Core::Ref<Platform::UI::Button> pageLeftButton;
    Platform::Core::Ref<Platform::UI::Button> pageRightButton;
    Platform::Core::Ref<Platform::UI::Button> pageJumpStartPageButton;
    Platform::Core::Ref<Platform::UI::Button> pageJumpEndPageButton;
    Platform::Core::Ref<Platform::UI::Dropdown> dropdown;

    void RemapReferences(const Platform::Core::CloneMap& map) override;

    // Rebuilds the pages and goes back to the first without an event; no pages for a page size of
    // 0 or less or for no items.
    void SetupPagination(int totalItemSize, int pageSize);
    int TotalPageCount() const;
    int LastPageIndex() const { return TotalPageCount() - 1; }
    int CurrentPageIndex() const;

    // The new page index each time the page changes, by the drop-down or a button.
    Platform::Reactive::Observable<int> OnIndexChanged() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnNextClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnPrevClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnStartPageClicked() const;
    Platform::Reactive::Observable<Platform::Reactive::Unit> OnEndPageClicked() const;

    void SetPageButtons();
    void OnNextPage();
    void OnPrevPage();
    void OnJumpFirstPage();
    void OnJumpEndPage();
    void OnMovePage(int index);

protected:
    void Awake() override;

private:
    void MoveTo(int index);
};

}  // namespace Orvik::UI
