/*
 * Models a page load as state that spans frames: Load and FollowLink both go through Navigate,
 * which records the page and raises page-started at once, and a later Update raises page-finished.
 * Stop and GoBack clear the loading flag that Update looks at, so a load they interrupt is not
 * reported as finished.
 */
#include "platform/webview/InAppWebView.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace Platform::WebView {

int InAppWebView::AddPageStarted(PageEvent handler) {
    int id = nextHandler_++;
    pageStarted_.emplace(id, std::move(handler));
    return id;
}

void InAppWebView::RemovePageStarted(int id) { pageStarted_.erase(id); }

int InAppWebView::AddPageFinished(PageEvent handler) {
    int id = nextHandler_++;
    pageFinished_.emplace(id, std::move(handler));
    return id;
}

void InAppWebView::RemovePageFinished(int id) { pageFinished_.erase(id); }

void InAppWebView::SetFrame(Platform::UI::RectTransform* rect) {
    followed_ = rect;
    UpdateFrame();
}

void InAppWebView::UpdateFrame() {
    auto* rect = followed_.get();
    if (!rect) return;
    auto corners = rect->GetWorldCorners();
    // Starts from a real corner, since starting from zero would stretch the box to the origin.
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const auto& c : corners) {
        xMin = std::min(xMin, c.x);
        xMax = std::max(xMax, c.x);
        yMin = std::min(yMin, c.y);
        yMax = std::max(yMax, c.y);
    }
    frame_ = Platform::Math::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

void InAppWebView::Raise(std::map<int, PageEvent>& handlers, InAppWebView* self, const std::string& url) {
    // A handler may remove handlers, itself included.
    auto snapshot = handlers;
    // Checks the live map again, so a handler removed by an earlier one is skipped.
    for (auto& [id, handler] : snapshot)
        if (handlers.count(id) && handler) handler(self, url);
}

void InAppWebView::Navigate(const std::string& url) {
    // All state is set before the handlers run; otherwise a handler's Stop would be overwritten.
    history_.push_back(url);
    loading_ = true;
    loadFrame_ = Platform::Core::Time::frameCount();
    Raise(pageStarted_, this, url);
}

void InAppWebView::Load(const std::string& url, bool skipCache) {
    skippedCache_ = skipCache;
    Navigate(url);
}

void InAppWebView::FollowLink(const std::string& url) {
    skippedCache_ = false;
    Navigate(url);
}

void InAppWebView::Stop() { loading_ = false; }

void InAppWebView::GoBack() {
    if (!CanGoBack()) return;
    history_.pop_back();
    loading_ = false;
}

void InAppWebView::Show(bool, int, float) { showing_ = true; }

void InAppWebView::Hide(bool, int, float) { showing_ = false; }

void InAppWebView::Update() {
    // A load begun in frame 10 finishes in frame 11 at the earliest.
    if (!loading_ || Platform::Core::Time::frameCount() <= loadFrame_) return;
    loading_ = false;
    Raise(pageFinished_, this, CurrentUrl());
}

}  // namespace Platform::WebView
