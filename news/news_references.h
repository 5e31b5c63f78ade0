// news_references.h - the stream forms of the club and ground references news items keep
#pragma once

class CLUB;
class DATA_STREAM;
class STADIUM;

namespace news_references {

// A reader answers false, with none, at the end of the stream, without a database, or for
// an index that names no record.
bool write_club(DATA_STREAM &stream, const CLUB *club);
bool read_club(DATA_STREAM &stream, CLUB *&club);
// Grounds travel as 16-bit indices, all bits set for none.
bool write_stadium(DATA_STREAM &stream, const STADIUM *stadium);
bool read_stadium(DATA_STREAM &stream, STADIUM *&stadium);

} // namespace news_references
