#pragma once
#include <string>

namespace Orvik::Sound {

// The environmental sound of a place; each value's name is the ambience cue's selector label.
enum class AmbienceType { None = 0, Plain = 1, Forest = 2, Seashore = 3, Mountain = 4 };

inline std::string ToString(AmbienceType type) {
    switch (type) {
        case AmbienceType::None: return "None";
        case AmbienceType::Plain: return "Plain";
        case AmbienceType::Forest: return "Forest";
        case AmbienceType::Seashore: return "Seashore";
        case AmbienceType::Mountain: return "Mountain";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace Orvik::Sound
