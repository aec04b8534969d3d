#include "src/settings/ProfileExternalUrls.h"

#include "src/data/Json.h"

namespace Orvik {

void ReadJson(const Json::Reader& in, ProfileExternalUrls& value) {
    Json::ReadMembers(in, value, [](auto& v, auto& r) {
        v("informationOnTitleUrl", r.informationOnTitleUrl_);
        v("informationUrl", r.informationUrl_);
        v("termsOfUseUrl", r.termsOfUseUrl_);
        v("privacyPolicyUrl", r.privacyPolicyUrl_);
        v("specifiedCommercialTransactionsUrl", r.specifiedCommercialTransactionsUrl_);
        v("paymentServicesActUrl", r.paymentServicesActUrl_);
        v("contactUrl", r.contactUrl_);
        v("helpUrl", r.helpUrl_);
        v("licenseUrl", r.licenseUrl_);
        v("twitterUrl", r.twitterUrl_);
        v("appStoreUrl", r.appStoreUrl_);
        v("googlePlayStoreUrl", r.googlePlayStoreUrl_);
    });
}

}  // namespace Orvik
