/*
 * Gives overlay tests a small scene in place of a whole battle: a tagged main camera, a HUD canvas
 * and a game setting built from inline JSON. Tests add characters, HUD nodes and animations
 * through the helpers. The camera organiser is made only on first request, together with the
 * catalog and template it loads its camera from, and a counter fed by its transit event tells when
 * a switch has happened. TearDown undoes the process-wide registrations, which would otherwise
 * reach the next test.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/Addressables.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/TemplateRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SimpleAnimation.h"
#include "src/battle/character/CharacterBehaviour.h"
#include "src/battle/hud/CameraOrganizer.h"
#include "src/battle/hud/TpsCamera.h"
#include "src/settings/GameSetting.h"
#include "src/ui/UIRoot.h"
#include "tests/platform/ui/UiFixture.h"

namespace Orvik::Testing {

// A UI engine with a main camera at the origin looking along +z, a HUD root canvas, characters
// without bodies, and a camera organiser whose switches a test can make happen.
class OverlaysFixture : public UiFixture {
protected:
    static constexpr const char* kOverlaysCameraAddress = "Overlays/TestCamera";
    static constexpr const char* kOverlaysCameraGuid = "000000000000000000000000000c0a01";

    // The base set-up comes first because the objects made here need its engine. The setting is
    // installed before the derived test can create a character or a view.
    void SetUp() override {
        UiFixture::SetUp();
        GameSetting::SetInstance(GameSetting::FromJson(R"({"lowHpLine": 0.25})", "GameSetting"));
        auto* cameraObject = Platform::Core::GameObject::Create("Main Camera");
        cameraObject->SetTag(Platform::UI::Camera::MainCameraTag);
        mainCamera = cameraObject->AddComponent<Platform::UI::Camera>();
        hudCanvas = RootCanvas("Hud", 0);
        hudCanvas->gameObject()->AddComponent<UI::UIRoot>()->canvas = hudCanvas;
    }
    // The setting stays installed until the base teardown has finished. The camera template and
    // the Addressables settings are reset only if RegisterCamera ran, since most state here is
    // shared by the whole process and not owned by the fixture.
    void TearDown() override {
        UiFixture::TearDown();
        GameSetting::SetInstance(nullptr);
        if (cameraRegistered) {
            Platform::Assets::TemplateRegistry::Unregister(kOverlaysCameraAddress);
            Platform::Assets::Addressables::Configure({});
        }
    }

    // Actual and ghost HP both start at the maximum, so a test's first SetActualHp below `maxHp`
    // is a loss of exactly the difference. The default position is ten units straight ahead of the
    // main camera.
    Battle::CharacterBehaviour* MakeCharacter(Battle::InGameCharacterRole role, std::int32_t maxHp = 100,
                                              const Platform::Math::Vector3& position = {0, 0, 10}) {
        auto* go = Platform::Core::GameObject::Create("Character");
        go->transform()->SetPosition(position);
        auto* character = go->AddComponent<Battle::CharacterBehaviour>();
        character->CharacterRole = role;
        character->SetMaxHp(maxHp);
        character->SetActualHp(maxHp);
        character->SetGhostHp(maxHp);
        return character;
    }

    // An object under the HUD canvas.
    Platform::Core::GameObject* HudNode(const std::string& name) { return Node(name, hudCanvas->transform()); }

    Platform::UI::SimpleAnimation* Animation(const std::string& name, Platform::Core::Transform* parent) {
        auto* animation = Node(name, parent)->AddComponent<Platform::UI::SimpleAnimation>();
        // Without automatic play, a playing animation means that the view under test started it.
        animation->playAutomatically = false;
        animation->AddState("Default", 0.5f);
        return animation;
    }

    // The battle camera organiser; SwitchCamera makes one camera switch happen through it.
    Battle::CameraOrganizer* Organizer() {
        if (!organizer) {
            // The template and catalog have to be in place before the organiser is asked to load a
            // camera by guid.
            RegisterCamera();
            organizer = Platform::Core::GameObject::Create("CameraOrganizer")->AddComponent<Battle::CameraOrganizer>();
            organizer->OnTransit().Subscribe([this](const auto&) { ++transits; });
        }
        return organizer;
    }
    // Returns once the organiser has reported a further transit. A failed assertion leaves only
    // this helper, so a caller that must not go on has to check HasFatalFailure itself.
    void SwitchCamera() {
        // Read before the request, so that a transit reported during the Transit call itself
        // counts as well.
        const int before = transits;
        Organizer()->Transit(Platform::Assets::AssetReference(kOverlaysCameraGuid), 1);
        ASSERT_TRUE(RunUntil([&] { return transits > before; }, 120)) << "no camera switch";
    }

    Platform::UI::Camera* mainCamera = nullptr;
    Platform::UI::Canvas* hudCanvas = nullptr;
    Battle::CameraOrganizer* organizer = nullptr;
    int transits = 0;

private:
    // Makes the test camera loadable: the reference's guid leads through the catalog to the
    // address, and the address to the registered template.
    void RegisterCamera() {
        cameraRegistered = true;
        Platform::Assets::TemplateRegistry::Register(kOverlaysCameraAddress, [] {
            auto root = Platform::Core::GameObject::CreateTemplate("TestCamera");
            root->AddComponent<Battle::TpsCamera>();
            return root;
        });
        nlohmann::json catalog = {
            {"catalogId", "OverlaysTest"},
            {"assets", {{{"address", kOverlaysCameraAddress}, {"guid", kOverlaysCameraGuid}, {"type", "GameObject"}}}}};
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Configure is pointed at its folder.
        std::ofstream(std::filesystem::path(assets.path()) / "AddressableCatalog.json") << catalog.dump(2);
        Platform::Assets::AddressablesSettings settings;
        settings.assetsRoot = assets.path();
        Platform::Assets::Addressables::Configure(settings);
    }

    // Lives as long as the fixture, so the catalog folder outlasts TearDown, where Addressables is
    // pointed away from it.
    TempDir assets;
    bool cameraRegistered = false;
};

}  // namespace Orvik::Testing
