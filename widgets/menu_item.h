// One item of a menu; it keeps its contents as properties.
#pragma once

#include "foundation/property_list.h"

class MENU_ITEM : public PROPERTY_LIST
{
};
