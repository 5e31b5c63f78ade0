// Nations by their database id, as the management and world screens look them up.
#pragma once

#include <cstdint>

class NATION;

// The nation with that unique id in the world's nation table (kept in id order), or none.
NATION *find_nation_by_id(int32_t unique_id);
