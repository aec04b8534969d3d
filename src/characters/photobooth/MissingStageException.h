#pragma once
#include <stdexcept>
#include <string>

namespace Orvik::PhotoBooth {

// A load named a stage the booth does not know while it had none loaded to fall back on.
class MissingStageException : public std::runtime_error {
public:
    explicit MissingStageException(const std::string& stageId)
        : std::runtime_error("PhotoBooth: no stage loaded to stand in for " + stageId) {}
};

}  // namespace Orvik::PhotoBooth
