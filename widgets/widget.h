// The base of every widget of the user-interface tree. Widgets register their class
// records in the category 'widg' and are made by class code from layouts.
#pragma once

#include "foundation/persistent.h"

#include <cstdint>

inline constexpr uint32_t widget_category = 0x77696467u; // 'widg'

class WIDGET : public PERSISTENT_PROPERTIED
{
};
