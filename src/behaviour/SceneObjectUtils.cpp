#include "src/behaviour/SceneObjectUtils.h"

#include "platform/di/TypeName.h"

namespace Orvik {

std::string SceneObjectUtils::TypeName(const std::type_info& type) {
    const std::string full = Platform::DI::TypeName(type);
    // The last "::" outside template arguments starts the type's own name.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

}  // namespace Orvik
