#pragma once
#include <string>

#include "src/data/JsonFwd.h"

namespace Orvik {

// The external web addresses of an environment profile.
class ProfileExternalUrls {
public:
    const std::string& InformationOnTitleUrl() const { return informationOnTitleUrl_; }
    const std::string& InformationUrl() const { return informationUrl_; }
    const std::string& TermsOfUseUrl() const { return termsOfUseUrl_; }
    const std::string& PrivacyPolicyUrl() const { return privacyPolicyUrl_; }
    const std::string& SpecifiedCommercialTransactionsUrl() const { return specifiedCommercialTransactionsUrl_; }
    const std::string& PaymentServicesActUrl() const { return paymentServicesActUrl_; }
    const std::string& ContactUrl() const { return contactUrl_; }
    const std::string& HelpUrl() const { return helpUrl_; }
    const std::string& LicenseUrl() const { return licenseUrl_; }
    const std::string& TwitterUrl() const { return twitterUrl_; }
    const std::string& AppStoreUrl() const { return appStoreUrl_; }
    const std::string& GooglePlayStoreUrl() const { return googlePlayStoreUrl_; }
    // The store page the update guidance opens: the client ships as the Android application.
    const std::string& StoreUrl() const { return googlePlayStoreUrl_; }

private:
    friend void ReadJson(const Json::Reader& in, ProfileExternalUrls& value);

    std::string informationOnTitleUrl_;
    std::string informationUrl_;
    std::string termsOfUseUrl_;
    std::string privacyPolicyUrl_;
    std::string specifiedCommercialTransactionsUrl_;
    std::string paymentServicesActUrl_;
    std::string contactUrl_;
    std::string helpUrl_;
    std::string licenseUrl_;
    std::string twitterUrl_;
    std::string appStoreUrl_;
    std::string googlePlayStoreUrl_;
};

void ReadJson(const Json::Reader& in, ProfileExternalUrls& value);

}  // namespace Orvik
