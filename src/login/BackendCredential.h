#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace Orvik::Authentication {

// A login credential for one backend title, as it is stored. The kinds below derive from it; a
// stored record becomes its kind through Substantiate.
class BackendCredential {
public:
    BackendCredential() = default;
    BackendCredential(std::string titleId, std::string type, std::string key, std::string playFabId = {})
        : TitleId(std::move(titleId)), Type(std::move(type)), Key(std::move(key)), PlayFabId(std::move(playFabId)) {}
    virtual ~BackendCredential() = default;

    // A new object of the kind `Type` names ("CustomId", "IOSDeviceId", "AndroidDeviceId"), with all
    // four fields copied; null for any other type, empty included.
    std::shared_ptr<BackendCredential> Substantiate() const;

    std::string TitleId;
    std::string Type;
    std::string Key;
    std::string PlayFabId;  // empty until a login that created or linked the account filled it
};

class BackendCustomIdCredential : public BackendCredential {
public:
    static constexpr std::string_view TypeName = "CustomId";
    BackendCustomIdCredential(std::string titleId, std::string customId)
        : BackendCredential(std::move(titleId), std::string(TypeName), std::move(customId)) {}
    explicit BackendCustomIdCredential(const BackendCredential& stored) : BackendCredential(stored) {}
    const std::string& CustomId() const { return Key; }
};

class BackendAndroidDeviceIdCredential : public BackendCredential {
public:
    static constexpr std::string_view TypeName = "AndroidDeviceId";
    BackendAndroidDeviceIdCredential(std::string titleId, std::string deviceId)
        : BackendCredential(std::move(titleId), std::string(TypeName), std::move(deviceId)) {}
    explicit BackendAndroidDeviceIdCredential(const BackendCredential& stored) : BackendCredential(stored) {}
    const std::string& DeviceId() const { return Key; }
};

class BackendIOSDeviceIdCredential : public BackendCredential {
public:
    static constexpr std::string_view TypeName = "IOSDeviceId";
    BackendIOSDeviceIdCredential(std::string titleId, std::string deviceId)
        : BackendCredential(std::move(titleId), std::string(TypeName), std::move(deviceId)) {}
    explicit BackendIOSDeviceIdCredential(const BackendCredential& stored) : BackendCredential(stored) {}
    const std::string& DeviceId() const { return Key; }
};

}  // namespace Orvik::Authentication
