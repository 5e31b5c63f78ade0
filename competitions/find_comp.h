// The competition of a unique id, as the other subsystems look it up.
#pragma once

#include <cstdint>

class COMP;
class DATABASE;

// A search in halves of the competition table, which is kept in unique-id order; none
// when the id is missing. Without a database, the world database's table.
COMP *find_comp_by_id(const DATABASE &database, int32_t unique_id);
COMP *find_comp_by_id(int32_t unique_id);
