#pragma once
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Texture2D.h"

namespace Platform::UI {

// A graphic showing a whole texture over its rectangle (the plain quad's uvs cover it).
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture2D> texture;
};

}  // namespace Platform::UI
