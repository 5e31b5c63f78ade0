// A widget being dragged; it keeps its contents as properties.
#pragma once

#include "foundation/property_list.h"

class DRAG_RECORD : public PROPERTY_LIST
{
};
