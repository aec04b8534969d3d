#pragma once
#include "src/app/HeaderFooterMode.h"

namespace Orvik {

// What the application object needs of the footer bar it instantiates.
class IFooterPresenter {
public:
    virtual ~IFooterPresenter() = default;
    virtual void SetFooterMode(FooterMode mode) = 0;
};

}  // namespace Orvik
