// The data stream over a file: how every file of the game is read and written.
//
// A binary file opened with open() begins with a 12-byte header: an order byte (1
// when every multi-byte value of the file, the header's own included, is reversed),
// the four type characters as 16-bit values, the 16-bit version and a revision byte.
// Positions count from the end of that header.
//
// Modes of open():
//   0  text reading: UTF-16 when the file begins FF FE (this machine's order) or FE FF
//      (reversed), else 8-bit text from the first byte
//   1  text writing ("wb")          2  text appending ("ab")
//   3  binary reading through the stream's buffer; the type must match, and the
//      version too unless 0 was asked for
//   4  binary writing through the buffer, header written
//   5  binary update straight to the file: an existing file's header must be of the
//      type and in this machine's order; a missing file is made with a header; the
//      stream starts at the end of the file
#pragma once

#include "foundation/data_stream.h"

#include <cstdint>
#include <cstdio>

class FOLDER;
class FILE_NAME;
namespace host {
struct REPLACEMENT;
}
class FILE_TYPE;
class RAW_STRING;

class FILE_STREAM : public DATA_STREAM
{
public:
    static constexpr int32_t buffer_size = 1024;
    static constexpr int16_t header_size = 12;

    enum : int32_t {
        read_text = 0,
        write_text = 1,
        append_text = 2,
        read_binary = 3,
        write_binary = 4,
        update_binary = 5,
    };

    FILE_STREAM();
    ~FILE_STREAM() override;

    // The stream is closed first when still open. False, with the stream closed, when
    // the file cannot be opened or made, or its header cannot be read, written or does
    // not match. The revision is kept modulo 10.
    bool open(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &type, int32_t mode, int16_t version,
              uint8_t revision);
    // No header; positions count from the file's first byte. Modes as above but for
    // the header (0 "r", 1 "w", 2 "a", 3 "rb", 4 "wb", 5 "r+b"). Order byte 1 makes the
    // stream reverse every multi-byte value; mode 5 refuses it.
    bool open_without_header(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &type, int8_t order_byte,
                             int32_t mode);
    // As open, in mode 1 or 4, for a file that replaces another: the bytes go to a
    // scratch file beside it, and only a close that finds every byte written puts the new
    // file in the old one's place (flushed, synced and renamed over it). A failure, or a
    // stream dropped without a close, leaves the old file whole; close and this open report
    // why through the error reporter ("the disk is full", "no permission").
    bool open_replacing(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &type, int32_t mode,
                        int16_t version, uint8_t revision);
    bool open_replacing_without_header(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &type,
                                       int8_t order_byte, int32_t mode);
    // The scratch file a replacing stream writes, to set its permissions; empty otherwise.
    const char *get_scratch_path() const;
    // The 12-byte header open writes for a type, version and revision (kept modulo 10).
    static void make_header(const char *type, int16_t version, uint8_t revision, uint8_t (&header)[header_size]);
    // Writes a pending run and the buffer, then closes. True when every byte written
    // since the open reached the file (always true for a reading stream).
    bool close();
    // Why the last write, open for replacing or close failed, in the user's words; empty
    // when nothing failed.
    const char *get_failure_reason() const { return failure_reason; }
    // The reason of the last write, open for writing or close that failed on any stream
    // since the clear: an operation of many files (a save) tells its user what failed.
    static const char *get_last_failure();
    static void clear_last_failure();
    bool is_open() const { return file != nullptr; }

    bool at_end() const override;
    void seek(int32_t position) override;
    int32_t tell() const override;
    // The data's length (after the header); -1 without a file.
    int32_t get_length();
    // In mode 3 from what the buffer holds, or else the length found at the first such
    // question (the file is not written while it is read), without moving or emptying
    // the buffer; the other modes go to the byte and back.
    bool holds(int64_t bytes) override;
    bool read(void *buffer, int32_t length, int32_t &count_read) override;
    bool write(const void *buffer, int32_t length, int32_t &count_written) override;
    // Brings the C file to the stream's position (writes what is buffered, or steps back
    // over what was read ahead) and empties the buffer, so get_file() can be used directly.
    void flush_buffer();
    // flush_buffer, then the C library's own buffer too: false, with the reason kept, when
    // the bytes could not be written.
    bool flush_to_file();
    std::FILE *get_file() const { return file; }

    int32_t get_mode() const { return mode; }
    // The header as found in or written to the file.
    int16_t get_version() const { return version; }
    uint8_t get_revision() const { return revision; }
    const char *get_type() const { return type; }
    bool is_utf16() const { return utf16; }

    // Text reading, mode 0 only. A character is 0-255 (UTF-16 is turned into
    // Windows-1252, "#" for what it lacks), -1 at the end or in another mode.
    using DATA_STREAM::read_char;
    int32_t read_char();
    // The characters up to CR, LF, CR LF or the end, without the line end.
    void read_line(RAW_STRING &line);
    // Skips tabs, line ends and spaces.
    void skip_blanks();

    // Text writing. print_text: mode 1, every character as it is. print_string: any
    // mode, the text up to its first zero byte. print_format: modes 1 and 2.
    void print_text(const RAW_STRING &text);
    void print_string(const RAW_STRING &text);
    void print_format(const char *format, ...) __attribute__((format(printf, 2, 3)));

    // The run-length coding of PCX pictures: a run of n > 1 bytes v, or one byte v > 191,
    // is stored as 0xC0 + n then v; runs hold at most 63 bytes. Writing in mode 4,
    // reading in mode 3.
    bool write_packed_byte(uint8_t value);
    void flush_packed();
    bool read_packed_byte(uint8_t &value);

private:
    void reset();
    bool open_file(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &type, const char *c_mode);
    bool write_header();
    bool read_header();
    void abandon();
    void note_write_failure();
    void set_failure_reason(const char *reason);
    // Writes the pending run of write_packed_byte and empties it.
    bool write_run();
    // Before a read or a write in mode 5, which share the C file's position.
    void switch_direction(bool writing);
    bool write_to_file(const void *data, int32_t length);
    int32_t header_offset() const { return raw ? 0 : header_length; }

    std::FILE *file = nullptr;
    uint8_t run_value = 0;
    uint8_t run_count = 0;
    // Its position and fill are the data stream's, which reads from it directly in mode 3.
    uint8_t buffer[buffer_size] = {};
    int32_t pushed_back = -1;
    // The data's length in mode 3 once holds() has asked it, -1 before.
    int32_t read_length = -1;
    uint8_t order_byte = 0;
    char type[5] = {};
    int16_t version = 0;
    uint8_t revision = 0;
    int16_t header_length = header_size;
    bool raw = false;
    int32_t mode = 0;
    bool utf16 = false;
    bool write_failed = false;
    int32_t failure_error = 0;
    char failure_reason[64] = {};
    // Set while the stream writes a replacement; the open asks for one through it.
    host::REPLACEMENT *replacement = nullptr;
    bool replacing = false;
    mutable bool last_was_write = false; // at_end looks ahead by reading
};
