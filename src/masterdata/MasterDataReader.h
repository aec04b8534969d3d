#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "src/data/Json.h"
#include "src/masterdata/AssetReferenceJson.h"
#include "src/masterdata/LocalizedSprite.h"
#include "src/masterdata/MasterDataAsset.h"
#include "src/masterdata/MasterDataLoader.h"
#include "src/strings/LocalizedStringJson.h"

namespace Orvik::MasterData {

class MasterDataReader;

namespace Detail {
template <class T>
struct ReferenceTraits : std::false_type {};
// Records refer to records weakly (they are owned together); an index holds its records.
template <class U>
struct ReferenceTraits<std::weak_ptr<const U>> : std::true_type {
    using Target = U;
};
template <class U>
struct ReferenceTraits<std::shared_ptr<const U>> : std::true_type {
    using Target = U;
};

template <class T>
struct IsVector : std::false_type {};
template <class U>
struct IsVector<std::vector<U>> : std::true_type {};

// A record stored inside its owner (a skill level, a sharing range).
template <class T>
concept InlineRecord = !std::is_base_of_v<MasterDataAsset, T> && requires(T& record, MasterDataReader& in) {
    record.Read(in);
};
}  // namespace Detail

// Reads the fields of one master-data asset, or of a value inside it, from its JSON. Every field
// kind of the records has one form: scalars and enumerations as the JSON layer reads them
// (enumerations by number or by name), texts and sprite references of the localisation system as
// {"table", "entry"}, asset references as their key, record references as the address of the
// referenced asset, lists as arrays and inline records as objects. An absent member keeps the
// field's default; null leaves a reference unset and a list empty; a member the kind does not read
// is an error.
class MasterDataReader {
public:
    MasterDataReader(MasterDataLoader& loader, Json::Reader json) : loader_(&loader), json_(std::move(json)) {}

    const Json::Reader& Value() const { return json_; }
    // Also counts `name` as a member the asset may hold.
    std::optional<MasterDataReader> Member(std::string_view name) {
        known_.emplace(name);
        auto member = json_.Member(name);
        if (!member) return std::nullopt;
        return MasterDataReader(*loader_, *member);
    }
    // Authored assets hold only the members their kind reads: a misspelt one would silently keep
    // the field's default. Fails naming the first other member of this object but `allowed`.
    void RejectUnknownMembers(std::string_view allowed = {}) const {
        for (const auto& [name, member] : json_.ObjectMembers())
            if (name != allowed && !known_.contains(name)) member.Fail("no such member");
    }

    std::vector<MasterDataReader> Elements() const {
        std::vector<MasterDataReader> elements;
        for (auto& element : json_.ArrayElements()) elements.emplace_back(*loader_, std::move(element));
        return elements;
    }

    template <class T>
    void Field(std::string_view name, T& field) {
        if (auto member = Member(name)) member->Read(field);
    }

    // Reads this value into a field of any kind.
    template <class T>
    void Read(T& field) {
        if constexpr (Detail::ReferenceTraits<T>::value) {
            using U = typename Detail::ReferenceTraits<T>::Target;
            field.reset();
            Reference<U>(false, [&field](std::shared_ptr<const U> target) {
                field = std::move(target);
                return std::string();
            });
        } else if constexpr (Detail::IsVector<T>::value) {
            // Sized before any element is read: pending references point into the elements.
            field.clear();
            if (json_.IsNull()) return;
            auto elements = Elements();
            field.resize(elements.size());
            for (std::size_t i = 0; i < elements.size(); ++i) elements[i].ReadElement(field[i]);
        } else if constexpr (Detail::InlineRecord<T>) {
            field = T{};
            if (json_.IsNull()) return;
            json_.RequireObject();
            field.Read(*this);
            RejectUnknownMembers();
        } else {
            using Json::ReadJson;
            ReadJson(json_, field);
        }
    }

    // Reads this value as the address of a record of kind U. Null or "" leave it unset (an error
    // when `required`); otherwise `bind` gets the record once every asset of the load is read and
    // answers "" or what is wrong with it.
    template <class U, class Bind>
    void Reference(bool required, Bind bind) {
        std::string address;
        if (!json_.IsNull()) address = json_.String();
        if (address.empty()) {
            if (required) json_.Fail("an element of a list of references must be set");
            return;
        }
        loader_->Link(std::move(address), json_.Path(),
                      [bind = std::move(bind)](const MasterDataAsset& asset,
                                               const std::shared_ptr<const void>& owner) -> std::string {
                          const auto* target = dynamic_cast<const U*>(&asset);
                          if (!target) return "expected a " + std::string(U::TypeName);
                          return bind(std::shared_ptr<const U>(owner, target));
                      });
    }

private:
    template <class T>
    void ReadElement(T& element) {
        if constexpr (Detail::ReferenceTraits<T>::value) {
            using U = typename Detail::ReferenceTraits<T>::Target;
            Reference<U>(true, [&element](std::shared_ptr<const U> target) {
                element = std::move(target);
                return std::string();
            });
        } else {
            Read(element);
        }
    }

    MasterDataLoader* loader_;
    Json::Reader json_;
    std::set<std::string, std::less<>> known_;
};

}  // namespace Orvik::MasterData
