#include "src/repositories/RepositoryContext.h"

namespace Orvik::Repository {
namespace {

RepositoryContext::SessionSource& Source() {
    static RepositoryContext::SessionSource source;
    return source;
}

}  // namespace

RemoteAPI::APIContext RepositoryContext::Create() {
    const auto& source = Source();
    return RemoteAPI::APIContext(source ? source() : nullptr);
}

void RepositoryContext::SetSessionSource(SessionSource source) { Source() = std::move(source); }

}  // namespace Orvik::Repository
