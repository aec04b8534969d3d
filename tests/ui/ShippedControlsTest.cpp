/*
 * Checks the long press times of the shipped button setting and that its gauge, the toast and the
 * tap effect can be instantiated with their components.
 */
#include <gtest/gtest.h>

#include "platform/assets/Addressables.h"
#include "platform/assets/TemplateRegistry.h"
#include "src/addressable/AssetLoader.h"
#include "src/ui/LongPressedGauge.h"
#include "src/ui/OrvikButtonSetting.h"
#include "src/ui/TapEffect.h"
#include "src/ui/Toast.h"
#include "src/ui/UITemplates.h"
#include "tests/testing/EngineFixture.h"

using namespace Orvik::UI;

namespace {

class ShippedControlsTest : public Orvik::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Assets::Addressables::Configure({});  // the shipped catalog
        UITemplates::RegisterControlTemplates();
        // With no instance set, the next read has to fetch the shipped setting and can not see one
        // left by another test.
        OrvikButtonSetting::SetInstance(nullptr);
    }
    void TearDown() override {
        // The registry is shared by the whole process, so the templates registered in SetUp are
        // taken out again.
        for (const char* address :
             {UITemplates::ToastAddress, UITemplates::LongPressedGaugeAddress, UITemplates::TapEffectAddress})
            Platform::Assets::TemplateRegistry::Unregister(address);
        OrvikButtonSetting::SetInstance(nullptr);
        EngineFixture::TearDown();
    }
    template <class T>
    T* Instantiate(const Platform::Assets::AssetReference& reference) {
        auto task = loader.InstantiateAsync(reference, nullptr, false);
        // A timeout, an empty result and a missing component all come back as null, so callers
        // need only one check.
        if (!RunUntil([&] { return task.IsCompleted(); }, 60)) return nullptr;
        auto* go = task.GetResult();
        return go ? go->GetComponent<T>() : nullptr;
    }
    // A member and not a local of Instantiate, since a loader takes its instances with it when
    // disposed.
    Orvik::AssetLoader loader;
};

TEST_F(ShippedControlsTest, TheShippedSettingTimesTheLongPressAndNamesAGaugeTheCatalogHolds) {
    EXPECT_FLOAT_EQ(OrvikButtonSetting::LongPressedInitialWait(), 0.3f);
    EXPECT_FLOAT_EQ(OrvikButtonSetting::LongPressedDuration(), 1.0f);
    EXPECT_NE(Instantiate<LongPressedGauge>(OrvikButtonSetting::LongTapGaugeTemplate()), nullptr);
    EXPECT_NE(Instantiate<Toast>(Platform::Assets::AssetReference(UITemplates::ToastAddress)), nullptr);
    EXPECT_NE(Instantiate<TapEffect>(Platform::Assets::AssetReference(UITemplates::TapEffectAddress)), nullptr);
}

}  // namespace
