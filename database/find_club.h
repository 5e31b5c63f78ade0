// The club of a unique id, as the other subsystems look it up.
#pragma once

#include <cstdint>

class CLUB;
class DATABASE;

// A search in halves of the club table, which is kept in unique-id order; none when the
// id is missing or names a record that is no club. Without a database, the world
// database's table.
CLUB *find_club_by_id(const DATABASE &database, int32_t unique_id);
CLUB *find_club_by_id(int32_t unique_id);
