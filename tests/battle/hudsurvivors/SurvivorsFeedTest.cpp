#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "tests/battle/hudsurvivors/SurvivorsFixture.h"

namespace Orvik::Testing {
namespace {

using MasterData::FeedMessageType;

// How long each feed stood under the item's feed slot, in seconds, by template name.
struct FeedShowing {
    std::string name;
    float shownAt = -1.0f;
    float goneAt = -1.0f;
    float Duration() const { return goneAt - shownAt; }
};

class SurvivorsFeedTest : public SurvivorsFixture {
protected:
    void SetUp() override {
        SurvivorsFixture::SetUp();
        other = MakeCharacter("Other", InGameCharacterRole::Survivor, true);
        view->SetSurvivor(other);
        item = view->ItemOf(other->GetInstanceID());
        RunFrames(5);  // the item's first fades
    }

    std::shared_ptr<GameObject> Feed(const std::string& name) {
        auto feed = GameObject::CreateTemplate(name);
        feed->SetActive(false);
        templates.push_back(feed);
        return feed;
    }

    // Runs frames, noting when feeds appear under the slot and when they go.
    void Watch(int frames) {
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            const float now = Platform::Core::Time::time();
            std::map<const void*, bool> present;
            auto* slot = item->feedMessageRoot->transform();
            for (int c = 0; c < slot->childCount(); ++c) {
                auto* child = slot->GetChild(c);
                auto* object = child->gameObject();
                present[object] = true;
                if (!showings.contains(object)) {
                    auto name = object->name();
                    if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at);
                    showings[object] = {name, now, -1.0f};
                    order.push_back(object);
                    EXPECT_TRUE(object->activeSelf());
                    EXPECT_EQ(child->localScale(), Platform::Math::Vector3(1, 1, 1));
                }
            }
            for (auto& [object, showing] : showings)
                if (showing.goneAt < 0 && !present.contains(object)) showing.goneAt = now;
            if (!item->statusRoot->Visible()) lastStatusHidden = now;
        }
    }
    std::vector<FeedShowing> Showings() const {
        std::vector<FeedShowing> list;
        for (auto* object : order) list.push_back(showings.at(object));
        return list;
    }

    Battle::CharacterBehaviour* other = nullptr;
    Battle::InGameSurvivorsViewItem* item = nullptr;
    std::vector<std::shared_ptr<GameObject>> templates;
    std::map<const void*, FeedShowing> showings;
    std::vector<const void*> order;
    float lastStatusHidden = -1.0f;
};

// Each feed still waiting shortens the one shown: 3^(0.7^n) seconds.
TEST_F(SurvivorsFeedTest, ThreeFeedsQueuedAtOnceStayShorterWhileOthersWait) {
    view->ShowFeed(other, FeedMessageType::StartUnlock, Feed("A"));
    view->ShowFeed(other, FeedMessageType::KillerFound, Feed("B"));
    view->ShowFeed(other, FeedMessageType::GetWeapon, Feed("C"));
    EXPECT_EQ(item->WaitingFeedCount(), 3u);
    Watch(60 * 9);
    auto list = Showings();
    ASSERT_EQ(list.size(), 3u);
    const float expected[] = {1.71f, 2.16f, 3.0f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list[i].name, std::string(1, static_cast<char>('A' + i)));
        ASSERT_GT(list[i].goneAt, 0.0f);
        // The slot's fades and the end-of-frame destruction add a few frames to the wait.
        EXPECT_GE(list[i].Duration(), expected[i] - 0.01f) << list[i].name;
        EXPECT_LE(list[i].Duration(), expected[i] + 0.1f) << list[i].name;
    }
    // The status part came back only after the last feed.
    EXPECT_TRUE(item->statusRoot->Visible());
    EXPECT_GE(lastStatusHidden, list[2].goneAt - 0.05f);
    EXPECT_EQ(item->feedMessageRoot->transform()->childCount(), 0);
}

TEST_F(SurvivorsFeedTest, AFeedTypeShownLessThanTenSecondsAgoOrStillWaitingIsDropped) {
    view->ShowFeed(other, FeedMessageType::StartUnlock, Feed("First"));
    RunFrames(2);
    view->ShowFeed(other, FeedMessageType::StartUnlock, Feed("Again"));     // shown under 10 s ago
    view->ShowFeed(other, FeedMessageType::Dying, Feed("Dying"));           // another type waits
    view->ShowFeed(other, FeedMessageType::Dying, Feed("DyingAgain"));      // the same type waits already
    Watch(60 * 7);
    auto list = Showings();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "First");
    EXPECT_EQ(list[1].name, "Dying");
    EXPECT_GE(list[1].shownAt, list[0].goneAt);

    // Ten seconds after it was shown the type shows again.
    Watch(60 * 4);
    view->ShowFeed(other, FeedMessageType::StartUnlock, Feed("Later"));
    Watch(60 * 4);
    ASSERT_EQ(Showings().size(), 3u);
    EXPECT_EQ(Showings()[2].name, "Later");
}

TEST_F(SurvivorsFeedTest, AWaitingFeedKeepsItsTypeOutEvenAfterTheCoolDown) {
    // First shown at once; the second StartUnlock waits behind a long queue until its cool-down passed.
    view->ShowFeed(other, FeedMessageType::StartUnlock, Feed("Unlock"));
    RunFrames(1);
    Watch(60 * 11);
    ASSERT_EQ(Showings().size(), 1u);
    view->ShowFeed(other, FeedMessageType::Dying, Feed("Dying"));
    view->ShowFeed(other, FeedMessageType::StartUnlock, Feed("Unlock2"));
    view->ShowFeed(other, FeedMessageType::StartUnlock, Feed("Unlock3"));  // waiting already: dropped
    EXPECT_EQ(item->WaitingFeedCount(), 2u);
    Watch(60 * 6);
    auto list = Showings();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].name, "Unlock2");
}

TEST_F(SurvivorsFeedTest, FeedsForUnknownCharactersShowNothingAndADestroyedItemDropsItsQueue) {
    auto* stranger = MakeCharacter("Stranger", InGameCharacterRole::Survivor, true);
    view->ShowFeed(stranger, FeedMessageType::Escaped, Feed("Nobody"));
    view->ShowFeed(nullptr, FeedMessageType::Escaped, Feed("Nothing"));
    view->ShowFeed(other, FeedMessageType::Escaped, Feed("Shown"));
    view->ShowFeed(other, FeedMessageType::Guard, Feed("Pending"));
    Watch(30);
    ASSERT_EQ(Showings().size(), 1u);
    EXPECT_EQ(Showings()[0].name, "Shown");
    // The running and the waiting feed end with the item, without touching it again.
    Platform::Core::Ref<UI::FadeBehaviour> status(item->statusRoot.get());
    Platform::Core::Object::Destroy(item->gameObject());
    RunFrames(60 * 6);
    EXPECT_FALSE(status);
}

}  // namespace
}  // namespace Orvik::Testing
