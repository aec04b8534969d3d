/*
 * Checks what a player is asked and told around asset downloads, and what the caller gets back. A
 * test sets the remote size before booting, starts a download and runs it up to the dialog it
 * waits on, then presses a button and runs the task to its end. One download answers with a status
 * and the preload with a bool. The last test covers the context object for remote assets instead.
 */
#include <gtest/gtest.h>

#include "src/app/App.h"
#include "src/app/RemoteAssetReadyContext.h"
#include "src/ui/ConfirmationDialog.h"
#include "src/ui/NotificationDialog.h"
#include "tests/app/AppFixture.h"

using namespace Orvik;

namespace {

using Status = App::DownloadAssetsStatus;

class DownloadFrontTest : public Orvik::Testing::AppFixture {
protected:
    // Runs until the task ends or a dialog of type D shows.
    template <class D, class T>
    D* DialogOrEnd(const Platform::Async::Task<T>& task) {
        // Waiting for either end keeps a task that finishes without a dialog from using up the
        // whole wait. The result is then null, so callers check it before they press anything.
        RunUntil([&] { return task.IsCompleted() || !Live<D>().empty(); });
        auto dialogs = Live<D>();
        if (dialogs.empty()) return nullptr;
        Settle(30);  // faded in
        return dialogs.front();
    }
};

// Pairs a download size with the number the question must show. A megabyte is 1,048,576 bytes:
// 2,621,440 bytes are 2.5 and show as 2, while 3,670,016 bytes are 3.5 and show as 4.
struct SizeCase {
    std::int64_t bytes;
    const char* megaBytes;
};

class DownloadQuestionTest : public DownloadFrontTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(DownloadQuestionTest, AsksForTheRoundedMegabytesAndDownloadsNothingWhenRefused) {
    SetRemoteBytes(GetParam().bytes);
    ASSERT_TRUE(Boot());
    auto download = App::DownloadAllAssets();
    auto* question = DialogOrEnd<UI::ConfirmationDialog>(download);
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->titleText->text(), "ダウンロード");
    EXPECT_EQ(question->messageText->text(), std::string(GetParam().megaBytes) + "MBのデータをダウンロードします。よろしいですか？");
    question->cancelButton->onClick.Invoke();
    ASSERT_TRUE(RunUntilDone(download));
    EXPECT_EQ(download.GetResult(), Status::Cancel);
    EXPECT_TRUE(Live<UI::NotificationDialog>().empty()) << "no download was tried";
}

// An exact half goes to the even neighbour.
INSTANTIATE_TEST_SUITE_P(Sizes, DownloadQuestionTest,
                         ::testing::Values(SizeCase{2'621'440, "2"}, SizeCase{3'670'016, "4"}, SizeCase{1'048'576, "1"}));

TEST_F(DownloadFrontTest, UnderHalfAMegabyteDownloadsWithoutAskingAndAFailedFetchBecomesANotice) {
    // This is exactly half a megabyte, and since a half goes to the even neighbour it rounds to 0,
    // which skips the question.
    SetRemoteBytes(524'288);  // the content address refuses connections
    ASSERT_TRUE(Boot());
    auto download = App::DownloadPreloadAssets();
    auto* notice = DialogOrEnd<UI::NotificationDialog>(download);
    EXPECT_TRUE(Live<UI::ConfirmationDialog>().empty()) << "0 MB is not asked";
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->titleText->text(), "エラー");
    EXPECT_EQ(notice->messageText->text(), "データの読み込みに失敗しました。");
    EXPECT_TRUE(app().ActiveLoadingBarriers().empty()) << "the overlay goes before the notice";
    EXPECT_FALSE(download.IsCompleted()) << "the answer waits for the notice";
    notice->okButton->onClick.Invoke();
    ASSERT_TRUE(RunUntilDone(download));
    EXPECT_FALSE(download.GetResult());
}

TEST_F(DownloadFrontTest, AFullDeviceBecomesTheCapacityNotice) {
    // The size is that of the failed fetch above; only the second argument is new, and it turns
    // the general error into the capacity notice.
    SetRemoteBytes(524'288, 1000);
    ASSERT_TRUE(Boot());
    auto download = App::DownloadAllAssets();
    auto* notice = DialogOrEnd<UI::NotificationDialog>(download);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->titleText->text(), "空き容量不足");
    EXPECT_EQ(notice->messageText->text(), "端末の空き容量が不足しています。空き容量を確保してから再度お試しください。");
    EXPECT_TRUE(app().ActiveLoadingBarriers().empty());
    notice->okButton->onClick.Invoke();
    ASSERT_TRUE(RunUntilDone(download));
    // A full device gives the caller the same status as a refused question, so the status alone
    // does not tell the two apart.
    EXPECT_EQ(download.GetResult(), Status::Cancel);
}

TEST_F(DownloadFrontTest, NothingToDownloadAnswersAtOnceWithoutADialog) {
    // No remote size is set, so there is nothing to fetch. The preload counts that as success, and
    // the full download reports it as NoData and not as Cancel.
    ASSERT_TRUE(Boot());
    auto preload = App::DownloadPreloadAssets();
    auto all = App::DownloadAllAssets();
    ASSERT_TRUE(RunUntilDone(preload));
    ASSERT_TRUE(RunUntilDone(all));
    EXPECT_TRUE(preload.GetResult());
    EXPECT_EQ(all.GetResult(), Status::NoData);
    EXPECT_TRUE(Live<UI::ConfirmationDialog>().empty());
    EXPECT_TRUE(Live<UI::NotificationDialog>().empty());
}

TEST_F(DownloadFrontTest, TheRemoteAssetContextIsMadeOnce) {
    ASSERT_TRUE(Boot());
    // The second call is made before any further frame has run for the first, and the third after
    // both have ended. Neither way may add another context.
    auto first = app().SetRemoteAssetReady();
    auto second = app().SetRemoteAssetReady();
    ASSERT_TRUE(RunUntilDone(first));
    ASSERT_TRUE(RunUntilDone(second));
    ASSERT_TRUE(RunUntilDone(app().SetRemoteAssetReady()));
    EXPECT_EQ(Live<RemoteAssetReadyContext>().size(), 1u);
    ASSERT_NE(app().RemoteAssetContext(), nullptr);
    EXPECT_EQ(app().RemoteAssetContext()->transform()->parent(), app().uiRoot.get());
}

}  // namespace
