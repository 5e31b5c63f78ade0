// A panel that builds its children from its own layout file when it is made, before a
// parent's layout or the code that made it gives it its place: a place given afterwards
// takes the children along, so that they stay where the panel's layout put them.
#pragma once

#include "widgets/container.h"

#include <cstdint>

class LAYOUT_PANEL : public CONTAINER
{
public:
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
};
