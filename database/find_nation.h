// Nations, stadiums and continents by their database id, as the screens and the
// competitions look them up.
#pragma once

#include <cstdint>

class CONTINENT;
class NATION;
class STADIUM;

// The record with that unique id in the world's table, or none. The tables the world
// files write are kept in id order and searched in halves; a miss there is looked for
// over the whole table, as a table grown in a running game may hold records out of order.
NATION *find_nation_by_id(int32_t unique_id);
STADIUM *find_stadium_by_id(int32_t unique_id);
CONTINENT *find_continent_by_id(int32_t unique_id);
