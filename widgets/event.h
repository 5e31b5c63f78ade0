// An event of the widget tree; it keeps its contents as properties.
#pragma once

#include "foundation/property_list.h"

class EVENT : public PROPERTY_LIST
{
};
