#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"

namespace Platform::UI {
class RectTransform;
}

namespace Platform::WebView {

// A web page laid over a screen rectangle. This stand-in renders nothing and fetches nothing: it
// records the page it shows, its history, its frame and whether it is shown, and reports page
// loads as a real embedded browser would (page-started when a load begins, page-finished when it
// completes on a later frame). A page-started handler may Stop the load. What the page does when
// the player follows a link is FollowLink.
class InAppWebView : public Platform::Core::Behaviour {
public:
    using PageEvent = std::function<void(InAppWebView* webView, const std::string& url)>;

    // Handlers run in the order they were added; the id removes one.
    int AddPageStarted(PageEvent handler);
    void RemovePageStarted(int id);
    int AddPageFinished(PageEvent handler);
    void RemovePageFinished(int id);

    // Keeps the frame on the rectangle's screen area (UpdateFrame reads it again).
    void SetFrame(Platform::UI::RectTransform* rect);
    void UpdateFrame();
    const Platform::Math::Rect& Frame() const { return frame_; }

    void Load(const std::string& url, bool skipCache = false);
    // The page navigates to `url` (a link the player followed).
    void FollowLink(const std::string& url);
    // Ends the load in progress: it does not finish.
    void Stop();
    bool CanGoBack() const { return history_.size() > 1; }
    // Back to the previous page of the history.
    void GoBack();

    void Show(bool fade = false, int edge = 0, float duration = 0.4f);
    void Hide(bool fade = false, int edge = 0, float duration = 0.4f);
    bool IsShowing() const { return showing_; }

    // The page shown (the last entry of the history), or empty.
    std::string CurrentUrl() const { return history_.empty() ? std::string() : history_.back(); }
    const std::vector<std::string>& History() const { return history_; }
    bool IsLoading() const { return loading_; }
    bool LastLoadSkippedCache() const { return skippedCache_; }

protected:
    void Update() override;

private:
    void Navigate(const std::string& url);
    static void Raise(std::map<int, PageEvent>& handlers, InAppWebView* self, const std::string& url);

    std::map<int, PageEvent> pageStarted_;
    std::map<int, PageEvent> pageFinished_;
    int nextHandler_ = 1;
    Platform::Core::Ref<Platform::UI::RectTransform> followed_;
    Platform::Math::Rect frame_;
    std::vector<std::string> history_;
    bool loading_ = false;
    bool skippedCache_ = false;
    int loadFrame_ = 0;
    bool showing_ = false;
};

}  // namespace Platform::WebView
