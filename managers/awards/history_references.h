// The references of the career records (history lines and staff records) in their stream
// forms. In a file every reference goes by its plain table index (-1 none) at a fixed
// width, so that every record has the same length; an index that names nothing in its
// table reads as none, as the files travel with saved games and a record is still worth
// reading without one of its references. In a message each takes its message form.
#pragma once

#include <cstdint>

class AWARD;
class COMP;
class DATA_STREAM;
class NATION;
class PERSON;
class TEAM_BASE;

// Mode byte 0, then the 32-bit index.
bool write_record_team(const TEAM_BASE *team, DATA_STREAM &stream);
bool read_record_team(TEAM_BASE *&team, DATA_STREAM &stream);
// The 32-bit index, then kind byte 0.
bool write_record_person(const PERSON *person, DATA_STREAM &stream);
bool read_record_person(PERSON *&person, DATA_STREAM &stream);
// 16-bit indices.
bool write_record_comp(const COMP *comp, DATA_STREAM &stream);
bool read_record_comp(COMP *&comp, DATA_STREAM &stream);
bool write_record_award(const AWARD *award, DATA_STREAM &stream);
bool read_record_award(AWARD *&award, DATA_STREAM &stream);
bool write_record_nation(const NATION *nation, DATA_STREAM &stream);
bool read_record_nation(NATION *&nation, DATA_STREAM &stream);
