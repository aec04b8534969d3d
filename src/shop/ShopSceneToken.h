#pragma once
#include "src/app/ISceneLoadToken.h"

namespace Orvik::Shop {

// The shop scene's argument; it carries nothing.
class ShopSceneToken : public ISceneLoadToken {};

}  // namespace Orvik::Shop
