#include "src/data/LazyResultCheckedAt.h"

#include "src/data/Json.h"

namespace Orvik {
namespace {
constexpr auto kMembers = [](auto& v, auto& r) { v("At", r.At); };
}  // namespace

void ReadJson(const Json::Reader& in, LazyResultCheckedAt& value) { Json::ReadMembers(in, value, kMembers); }
void WriteJson(const Json::Writer& out, const LazyResultCheckedAt& value) { Json::WriteMembers(out, value, kMembers); }

}  // namespace Orvik
