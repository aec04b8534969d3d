#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "src/data/Json.h"

namespace Orvik::RemoteAPI {

// A cloud function's argument object, members in the order they are added: texts as strings,
// integers as numbers, records as objects by property name, enumerations by value name.
class CloudFunctionArguments {
public:
    CloudFunctionArguments();
    ~CloudFunctionArguments();
    CloudFunctionArguments(CloudFunctionArguments&&) noexcept;
    CloudFunctionArguments& operator=(CloudFunctionArguments&&) noexcept;

    CloudFunctionArguments& Text(const std::string& name, const std::string& value);
    CloudFunctionArguments& Int(const std::string& name, std::int32_t value);
    CloudFunctionArguments& Bool(const std::string& name, bool value);
    CloudFunctionArguments& TextList(const std::string& name, const std::vector<std::string>& values);
    // A shared-model record, a list of them, or an enumeration value.
    template <class T>
    CloudFunctionArguments& Record(const std::string& name, const T& value) {
        Json::Document document;
        Json::Write(document.Root(), value, Json::EnumStyle::Name);
        return Value(name, document);
    }
    CloudFunctionArguments& Value(const std::string& name, const Json::Document& value);
    CloudFunctionArguments& Object(const std::string& name, const CloudFunctionArguments& members);
    CloudFunctionArguments& ObjectList(const std::string& name, const std::vector<CloudFunctionArguments>& objects);

    std::string Dump() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Orvik::RemoteAPI
