/*
 * Builds the JSON argument object of a cloud function member by member and dumps it as text. The
 * setters return the object itself, so calls can be chained. Setting a name again replaces its
 * value but keeps its first position: a=1, b=2, a=3 dumps as a=3, b=2. A moved-from object has no
 * Impl and may only be assigned to or destroyed.
 */
#include "src/remoteapi/CloudFunctionArguments.h"

#include <nlohmann/json.hpp>

namespace Orvik::RemoteAPI {

struct CloudFunctionArguments::Impl {
    // Starts as an object, because a default JSON value is null and would dump as "null" instead
    // of "{}" when no member is added.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
};

CloudFunctionArguments::CloudFunctionArguments() : impl_(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
CloudFunctionArguments::~CloudFunctionArguments() = default;
CloudFunctionArguments::CloudFunctionArguments(CloudFunctionArguments&&) noexcept = default;
CloudFunctionArguments& CloudFunctionArguments::operator=(CloudFunctionArguments&&) noexcept = default;

CloudFunctionArguments& CloudFunctionArguments::Text(const std::string& name, const std::string& value) {
    impl_->object[name] = value;
    return *this;
}

CloudFunctionArguments& CloudFunctionArguments::Int(const std::string& name, std::int32_t value) {
    impl_->object[name] = value;
    return *this;
}

CloudFunctionArguments& CloudFunctionArguments::Bool(const std::string& name, bool value) {
    impl_->object[name] = value;
    return *this;
}

CloudFunctionArguments& CloudFunctionArguments::TextList(const std::string& name,
                                                         const std::vector<std::string>& values) {
    impl_->object[name] = values;
    return *this;
}

// The tree is copied, which Record relies on: its document is a local that ends with the call.
CloudFunctionArguments& CloudFunctionArguments::Value(const std::string& name, const Json::Document& value) {
    impl_->object[name] = nlohmann::ordered_json(value.Root());
    return *this;
}

// Takes a snapshot; members added to the nested object later do not show up here.
CloudFunctionArguments& CloudFunctionArguments::Object(const std::string& name, const CloudFunctionArguments& members) {
    impl_->object[name] = members.impl_->object;
    return *this;
}

CloudFunctionArguments& CloudFunctionArguments::ObjectList(const std::string& name,
                                                           const std::vector<CloudFunctionArguments>& objects) {
    // Made an array up front, so an empty list is sent as [] and not as null.
    auto list = nlohmann::ordered_json::array();
    for (const auto& object : objects) list.push_back(object.impl_->object);
    impl_->object[name] = std::move(list);
    return *this;
}

// Compact text without line breaks. nlohmann throws here, not in the setters, when a text is not
// valid UTF-8.
std::string CloudFunctionArguments::Dump() const { return impl_->object.dump(); }

}  // namespace Orvik::RemoteAPI
