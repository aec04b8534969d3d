#include "tests/platform/backend/BackendTestFixture.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/backend/BackendSettings.h"
#include "platform/backend/HttpBackendTransport.h"
#include "platform/backend/inprocess/ServiceBackendTransport.h"
#include "platform/core/Debug.h"
#include "services/backend/CloudFunctionRegistry.h"

namespace Platform::Backend::Testing {
namespace {

namespace Service = Orvik::Services::Backend;

std::string SeedFolder() {
    const char* assets = std::getenv("ORVIK_ASSETS");
    return std::string(assets && *assets ? assets : ORVIK_SOURCE_DIR "/assets") + "/services";
}

void RegisterTestFunctions(Service::CloudFunctionRegistry& functions) {
    functions.RegisterFunction("Echo", [](Service::CloudFunctionContext& context) {
        return Service::CloudFunctionAnswer::Ok(context.argument.dump());
    });
    functions.RegisterFunction("Fails", [](Service::CloudFunctionContext&) -> Service::CloudFunctionAnswer {
        throw Service::CloudFunctionError("PaymentFailed", "The payment did not go through");
    });
    functions.RegisterScript("EchoScript", [](Service::CloudFunctionContext& context) { return context.argument; });
    functions.RegisterScript("FailingScript", [](Service::CloudFunctionContext&) -> nlohmann::json {
        throw Service::CloudFunctionError("ScriptError", "The script broke");
    });
}

}  // namespace

void BackendTest::SetUp() {
    EngineFixture::SetUp();
    Platform::Core::Debug::SetConsoleEnabled(false);
    options_.dataDir = dataDir + "/backend";
    options_.seedDir = SeedFolder();
    options_.clock = [this] { return ServiceNow(); };
    Orvik::Services::Identity::IdentityProviderOptions identity;
    identity.identities = Orvik::Services::Identity::IdentityProvider::LoadIdentities(SeedFolder() + "/identities.json");
    identity.clock = options_.clock;
    identityProvider = std::make_shared<Orvik::Services::Identity::IdentityProvider>(identity);
    options_.identityVerifier = identityProvider;
    StartService(0);
    BackendSettings::SetTitleId("ORVIK");
    BackendClientAPI::ForgetAllCredentials();
    UseTransport(TransportKind::Http);
}

void BackendTest::TearDown() {
    engine.reset();  // frees flows still waiting, before their transport goes
    BackendSettings::SetTransport(nullptr);
    BackendSettings::SetTitleId({});
    BackendClientAPI::ForgetAllCredentials();
    service_.reset();
    Platform::Core::Debug::SetConsoleEnabled(true);
    EngineFixture::TearDown();
}

void BackendTest::StartService(std::uint16_t port) {
    service_.reset();
    options_.port = port;
    service_ = std::make_unique<Service::BackendService>(options_);
    RegisterTestFunctions(service_->Functions());
    service_->Start();
}

void BackendTest::RestartService(std::uint16_t port) { StartService(port); }

std::string BackendTest::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(service_->Port()); }

void BackendTest::UseTransport(TransportKind kind) {
    if (kind == TransportKind::Http) {
        BackendSettings::SetTransport(std::make_shared<HttpBackendTransport>(BaseUrl()));
    } else {
        BackendSettings::SetTransport(std::make_shared<ServiceBackendTransport>(*service_));
    }
}

std::string BackendTest::NewCustomId() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->name()) + "-" + std::to_string(++customIds_);
}

LoginResult BackendTest::CreateAccount(const std::string& customId) {
    LoginWithCustomIdRequest request;
    request.CustomId = customId.empty() ? NewCustomId() : customId;
    request.CreateAccount = true;
    auto result = Await(BackendClientAPI::LoginWithCustomId(request));
    EXPECT_TRUE(result.Succeeded()) << (result.Error ? result.Error->GenerateErrorReport() : "");
    return result.Result;
}

}  // namespace Platform::Backend::Testing
