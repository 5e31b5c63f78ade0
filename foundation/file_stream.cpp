/*
 * Moves bytes between callers and a C file: through one shared buffer in the plain binary modes,
 * straight through the C library in the text and update modes. Opening either writes or checks a
 * short header or leaves it out, and open_file decides whether the target itself is opened or a
 * replacement is begun that close has to finish. The mode set at opening governs which calls work
 * afterwards; the others answer false or -1, or do nothing. A failed write is remembered until the
 * stream is reset, so the answer of close tells whether a written file is whole. Packed bytes form
 * a layer above the buffer, which is why close empties the pending run first, then the buffer,
 * then the C library's own.
 */
#include "foundation/file_stream.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/error_reporter.h"
#include "foundation/raw_string.h"
#include "platform/host/host_files.h"
#include "platform/open_c_file.h"
#include "platform/wide_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>

namespace {

// Indexed by the open mode, 0 to 5, so the entries must stay in the order of the mode values. All
// are binary: the C library translates no line ends, and a byte order mark arrives as it stands.
const char *const header_modes[] = {"rb", "wb", "ab", "rb", "wb", "r+b"};
// Same index as header_modes, but the first three are text modes, in which the C library
// translates line ends on Windows.
const char *const raw_modes[] = {"r", "w", "a", "rb", "wb", "r+b"};

// A long has 64 bits on some platforms, where a position past 2 GB is held at INT32_MAX instead of
// wrapping to a negative one.
int32_t clamp_position(long position)
{
    if (position > INT32_MAX)
        return INT32_MAX;
    if (position < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(position);
}

// A file type is four characters, shorter ones padded with zeros; the fifth byte ends it.
void copy_file_type(char (&to)[5], const char *text)
{
    std::memset(to, 0, sizeof to);
    for (int i = 0; i < 4 && text && text[i]; ++i)
        to[i] = text[i];
}

// A stream moves mostly single values: their sizes are copied without a call.
void copy_bytes(void *to, const void *from, int32_t length)
{
    // A memcpy of a constant size compiles to a plain load and store; only the other lengths pay
    // for a real call.
    switch (length) {
    case 1:
        std::memcpy(to, from, 1);
        return;
    case 2:
        std::memcpy(to, from, 2);
        return;
    case 4:
        std::memcpy(to, from, 4);
        return;
    case 8:
        std::memcpy(to, from, 8);
        return;
    default:
        std::memcpy(to, from, static_cast<size_t>(length));
    }
}

} // namespace

FILE_STREAM::FILE_STREAM() : DATA_STREAM(get_native_byte_order(), true)
{
    reset();
}

FILE_STREAM::~FILE_STREAM()
{
    // A replacement its writer left without a close is not known to be whole.
    if (replacement)
        abandon();
    close();
}

// Forgets the file without closing it, so the caller must have closed it or handed it to the host
// layer before. The replacement record is deleted here too, which ends the life of the path
// get_scratch_path gave out.
void FILE_STREAM::reset()
{
    file = nullptr;
    mode = 0;
    revision = 0;
    run_value = 0;
    run_count = 0;
    order_byte = 0;
    std::memset(buffer, 0, sizeof buffer);
    read_window = nullptr;
    buffer_position = 0;
    buffer_fill = 0;
    pushed_back = -1;
    read_length = -1;
    header_length = header_size;
    write_failed = false;
    failure_error = 0;
    last_was_write = false;
    delete replacement;
    replacement = nullptr;
}

// Called by both ways of opening. The replacing flag is the only sign that a replacement is
// wanted, and it is used up here, so it covers a single attempt.
bool FILE_STREAM::open_file(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &file_type, const char *c_mode)
{
    if (!replacing) {
        file = open_c_file(folder, name, file_type, c_mode);
        return file != nullptr;
    }
    replacing = false;
    const RAW_STRING path = folder.build_path(name, file_type);
    replacement = new host::REPLACEMENT;
    std::string reason;
    if (path.is_empty() || !host::begin_replacement(path.get_text(), *replacement, reason)) {
        delete replacement;
        replacement = nullptr;
        // Set before open looks at its own failure, so the host's exact reason is not overwritten
        // there by one made from errno.
        set_failure_reason(reason.c_str());
        RAW_STRING text;
        text.format("FILE_STREAM::open() - \"%s\" could not be written: %s.", path.get_text(), reason.c_str());
        report_error_string(true, text, 0);
        return false;
    }
    file = replacement->file;
    return true;
}

// Ends the stream without keeping its work: bytes still in the buffer are dropped, and a
// replacement is given up instead of being put in place. The stream can be opened again
// afterwards.
void FILE_STREAM::abandon()
{
    if (replacement)
        host::abandon_replacement(*replacement);
    else if (file)
        std::fclose(file);
    file = nullptr;
    reset();
}

void FILE_STREAM::note_write_failure()
{
    // Only the first failure is kept, as later ones tend to follow from it. The C library may
    // leave errno at zero, and EIO then stands in so that there is still something to describe.
    if (!write_failed) {
        failure_error = errno ? errno : EIO;
        set_failure_reason(host::describe_failure(failure_error).c_str());
    }
    write_failed = true;
}

// Answers for all writes since the opening, not just this flush, because write_failed stays set
// until reset. A packed run still being counted is not included: it enters the buffer only through
// write_run.
bool FILE_STREAM::flush_to_file()
{
    if (!file)
        return false;
    flush_buffer();
    // The read modes are left out because fflush has no defined meaning for a file opened only for
    // reading.
    if (mode != read_text && mode != read_binary && std::fflush(file) != 0)
        note_write_failure();
    return !write_failed;
}

namespace {
// One text shared by all streams. It outlives the stream that failed, so the reason can still be
// asked for after that stream is gone.
char last_failure[64] = {};
} // namespace

const char *FILE_STREAM::get_last_failure()
{
    return last_failure;
}

void FILE_STREAM::clear_last_failure()
{
    last_failure[0] = 0;
}

void FILE_STREAM::set_failure_reason(const char *reason)
{
    std::snprintf(failure_reason, sizeof failure_reason, "%s", reason ? reason : "");
    // An empty reason clears this stream's own text but leaves the shared one, so a later success
    // does not wipe out an earlier failure. Longer reasons are cut to the size of the array.
    if (failure_reason[0])
        std::snprintf(last_failure, sizeof last_failure, "%s", failure_reason);
}

bool FILE_STREAM::open_replacing_without_header(const FOLDER &folder, const FILE_NAME &name,
                                                const FILE_TYPE &file_type, int8_t wanted_order, int32_t open_mode)
{
    if (file)
        close();
    if (open_mode != write_text && open_mode != write_binary)
        return false;
    // The request travels to open_file in this flag rather than as a parameter. It is cleared
    // again after the call so that an early return cannot turn the next plain open into a
    // replacement.
    replacing = true;
    const bool opened = open_without_header(folder, name, file_type, wanted_order, open_mode);
    replacing = false;
    return opened;
}

const char *FILE_STREAM::get_scratch_path() const
{
    // Empty unless a replacement is under way. The pointer belongs to the replacement record and
    // dies with it at close or abandon.
    return replacement ? replacement->scratch.c_str() : "";
}

bool FILE_STREAM::open_replacing(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &file_type,
                                 int32_t open_mode, int16_t wanted_version, uint8_t wanted_revision)
{
    if (file)
        close();
    if (open_mode != write_text && open_mode != write_binary)
        return false;
    replacing = true;
    const bool opened = open(folder, name, file_type, open_mode, wanted_version, wanted_revision);
    replacing = false;
    return opened;
}

// Opens with a header. A new file gets one written; an existing one opened for binary reading or
// updating must carry the wanted type, or it is closed again and false is returned.
bool FILE_STREAM::open(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &file_type, int32_t open_mode,
                       int16_t wanted_version, uint8_t wanted_revision)
{
    const bool replacing_asked = replacing;
    if (file)
        close();
    replacing = replacing_asked;
    failure_reason[0] = 0;
    if (open_mode < 0 || open_mode > 5)
        return false;
    bool created = false;
    if (!open_file(folder, name, file_type, header_modes[open_mode])) {
        if (open_mode != append_text && open_mode != update_binary) {
            // errno is read straight after the failed open, before another call can change it. A
            // reason already set by a failed replacement is more exact and stays.
            if ((open_mode == write_text || open_mode == write_binary) && !failure_reason[0])
                set_failure_reason(host::describe_failure(errno).c_str());
            return false;
        }
        // "r+b" opens only a file that exists, so a missing one is created here. "w+b" allows
        // reading as well, which the update mode needs.
        if (!open_file(folder, name, file_type, "w+b")) {
            set_failure_reason(host::describe_failure(errno).c_str());
            return false;
        }
        created = true;
    }

    mode = open_mode;
    read_window = mode == read_binary ? buffer : nullptr;
    version = wanted_version;
    // The revision is kept to one digit: 12 is stored as 2.
    revision = static_cast<uint8_t>(wanted_revision % 10);
    // read_header overwrites type with what the file says, so the wanted type is held apart for
    // the comparison.
    char wanted_type[5];
    copy_file_type(wanted_type, file_type.get_text());
    std::memcpy(type, wanted_type, sizeof type);
    raw = false;
    utf16 = false;

    if (mode == write_binary || created) {
        if (!write_header()) {
            abandon();
            return false;
        }
        // A read straight after the header's write needs a positioning call first.
        last_was_write = true;
        byte_order = get_native_byte_order();
    } else if (mode == read_binary || mode == update_binary) {
        // A wanted version of 0 accepts any version, and the version is compared only when
        // reading. An update needs order byte 0, since it goes on writing in the native order and
        // one file cannot hold two.
        if (!read_header() || std::memcmp(type, wanted_type, 4) != 0 ||
            (mode == read_binary && wanted_version != 0 && version != wanted_version) ||
            (mode == update_binary && order_byte != 0)) {
            abandon();
            return false;
        }
        // Updating starts at the end, so the first write adds to what is there; a caller who wants
        // to read or overwrite seeks first.
        if (mode == update_binary && std::fseek(file, 0, SEEK_END) != 0) {
            abandon();
            return false;
        }
    } else {
        // A text file has no header: its positions count from its first byte.
        raw = true;
    }

    // FE FF sets byte_order to 0, which read_char takes as high byte first. Without a mark the two
    // bytes are text, so the file goes back to its start, and -1 makes read_char take one byte per
    // character. The end-of-file state is cleared because a file of one byte or none has already
    // met its end here.
    if (mode == read_text) {
        uint8_t mark[2] = {};
        const size_t got = std::fread(mark, 1, 2, file);
        if (got == 2 && mark[0] == 0xFF && mark[1] == 0xFE) {
            utf16 = true;
            byte_order = get_native_byte_order();
        } else if (got == 2 && mark[0] == 0xFE && mark[1] == 0xFF) {
            utf16 = true;
            byte_order = 0;
        } else {
            std::clearerr(file);
            std::rewind(file);
            byte_order = -1;
        }
    }
    return true;
}

// Opens a file as bare bytes: no type or version is checked, and positions count from the first
// byte. Unlike open, an update of an existing file starts at its beginning, not at its end.
bool FILE_STREAM::open_without_header(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &file_type,
                                      int8_t wanted_order, int32_t open_mode)
{
    const bool replacing_asked = replacing;
    if (file)
        close();
    replacing = replacing_asked;
    failure_reason[0] = 0;
    if (open_mode < 0 || open_mode > 5)
        return false;
    if (!open_file(folder, name, file_type, raw_modes[open_mode])) {
        if (open_mode != append_text && open_mode != update_binary)
            return false;
        if (!open_file(folder, name, file_type, "w+b"))
            return false;
    }
    if (open_mode == update_binary && wanted_order != 0) {
        abandon();
        return false;
    }
    mode = open_mode;
    read_window = mode == read_binary ? buffer : nullptr;
    order_byte = static_cast<uint8_t>(wanted_order);
    // The same rule as in read_header: 1 selects order 0, anything else the native order.
    byte_order = wanted_order == 1 ? 0 : get_native_byte_order();
    copy_file_type(type, file_type.get_text());
    raw = true;
    revision = 0;
    utf16 = false;
    buffer_position = 0;
    buffer_fill = 0;
    return true;
}

// Lays out twelve bytes: the order byte, four 16-bit characters, the 16-bit version and the
// revision, low bytes first. Type ".dat", version 3 and revision 12 give 00, 2E 00, 64 00, 61 00,
// 74 00, 03 00, 02.
void FILE_STREAM::make_header(const char *file_type, int16_t file_version, uint8_t file_revision,
                              uint8_t (&header)[header_size])
{
    char characters[5];
    copy_file_type(characters, file_type);
    header[0] = 0;
    for (int i = 0; i < 4; ++i) {
        // Widened with its sign, as file names are packed: 0xE9 becomes 0xFFE9. read_header keeps
        // only the low byte, so the character comes back unchanged.
        const uint16_t c = static_cast<uint16_t>(static_cast<int16_t>(static_cast<int8_t>(characters[i])));
        header[1 + 2 * i] = static_cast<uint8_t>(c & 0xFF);
        header[2 + 2 * i] = static_cast<uint8_t>(c >> 8);
    }
    const uint16_t v = static_cast<uint16_t>(file_version);
    header[9] = static_cast<uint8_t>(v & 0xFF);
    header[10] = static_cast<uint8_t>(v >> 8);
    header[11] = static_cast<uint8_t>(file_revision % 10);
}

bool FILE_STREAM::write_header()
{
    uint8_t header[header_size] = {};
    make_header(type, version, revision, header);
    order_byte = 0;
    // Goes past the buffer, which is right only because open calls this before anything has been
    // buffered.
    return std::fwrite(header, 1, header_size, file) == static_cast<size_t>(header_size);
}

bool FILE_STREAM::read_header()
{
    // The order byte sets the stream's order before the rest of the header is read in it.
    uint16_t characters[4] = {};
    if (!read_char(order_byte))
        return false;
    byte_order = order_byte == 1 ? 0 : get_native_byte_order();
    if (!read_short_array(characters, 4) || !read_short(version) || !read_char(revision))
        return false;
    // Only the low byte of each value is the character; the high byte is just its widened sign.
    for (int i = 0; i < 4; ++i)
        type[i] = static_cast<char>(characters[i] & 0xFF);
    type[4] = 0;
    return true;
}

// Answers whether everything written reached the file. A stream that only read answers true, as
// does one that is not open, so closing twice does no harm.
bool FILE_STREAM::close()
{
    if (!file) {
        reset();
        return true;
    }
    // The last run has to enter the buffer before the buffer is written out, or its bytes would be
    // lost.
    if (mode == write_binary)
        flush_packed();
    flush_buffer();
    if (replacement) {
        std::string reason;
        bool replaced = false;
        // A replacement with any failed write is given up even if later writes went well, so a
        // file with a gap never takes the place of the old one.
        if (write_failed) {
            reason = host::describe_failure(failure_error);
            host::abandon_replacement(*replacement);
        } else {
            replaced = host::finish_replacement(*replacement, reason);
        }
        if (!replaced) {
            set_failure_reason(reason.c_str());
            RAW_STRING text;
            text.format("FILE_STREAM::close() - \"%s\" could not be written: %s; the file it replaces is kept.",
                        replacement->target.c_str(), reason.c_str());
            report_error_string(true, text, 0);
        }
        // finish_replacement or abandon_replacement has dealt with the file by now, so it must not
        // reach fclose as well.
        file = nullptr;
        const std::string kept(failure_reason);
        reset();
        set_failure_reason(kept.c_str());
        return replaced;
    }
    const bool writing = mode != read_text && mode != read_binary;
    // Flushed apart from fclose so that a failure to write out the last bytes is noted with its
    // own errno.
    if (std::fflush(file) != 0 && writing)
        note_write_failure();
    const bool closed = std::fclose(file) == 0;
    if (!closed && writing && !write_failed)
        note_write_failure();
    const bool ok = !writing || (closed && !write_failed);
    file = nullptr;
    reset();
    return ok;
}

// Brings the C file's position into line with the stream's and empties the buffer. Pending output
// is written. Unread input is given back: with 100 bytes filled and 30 used, the file moves back
// by 70. Anything that repositions the file has to come through here first.
void FILE_STREAM::flush_buffer()
{
    if (!file)
        return;
    if (mode == write_binary && buffer_fill > 0) {
        write_to_file(buffer, buffer_fill);
    } else if (mode == read_binary && buffer_fill > buffer_position) {
        std::fseek(file, -static_cast<long>(buffer_fill - buffer_position), SEEK_CUR);
    }
    buffer_position = 0;
    buffer_fill = 0;
}

bool FILE_STREAM::write_to_file(const void *data, int32_t length)
{
    if (std::fwrite(data, 1, static_cast<size_t>(length), file) != static_cast<size_t>(length)) {
        note_write_failure();
        return false;
    }
    return true;
}

// Called before each transfer in the update mode. Seeking by 0 moves nothing but meets the
// library's rule; other modes go one way only and need none of it.
void FILE_STREAM::switch_direction(bool writing)
{
    // The C library wants a positioning call between a read and a write on one file.
    if (mode == update_binary && last_was_write != writing) {
        std::fseek(file, 0, SEEK_CUR);
        last_was_write = writing;
    }
}

bool FILE_STREAM::at_end() const
{
    if (!file)
        return true;
    // What the stream itself still holds is asked first, because the C file may be at its end
    // while a pushed-back character or buffered bytes are still to be read.
    if (pushed_back >= 0)
        return false;
    if (mode == read_binary && buffer_position < buffer_fill)
        return false;
    if (mode != read_text && mode != read_binary && mode != update_binary)
        return std::feof(file) != 0;
    if (std::feof(file))
        return true;
    // Looking ahead is a read, so it needs the same positioning call as switch_direction makes.
    // With the flag cleared, the next write makes its own.
    if (mode == update_binary && last_was_write) {
        std::fseek(file, 0, SEEK_CUR);
        last_was_write = false;
    }
    // Looking one byte ahead tells the end before a read fails on it.
    const int c = std::fgetc(file);
    if (c == EOF)
        return true;
    std::ungetc(c, file);
    return false;
}

// Takes a position counted after the header, if there is one. Buffered output is written at its
// old place before the move, and a pushed-back character is dropped because it belongs there too.
void FILE_STREAM::seek(int32_t position)
{
    if (!file)
        return;
    flush_buffer();
    pushed_back = -1;
    std::fseek(file, static_cast<long>(position) + header_offset(), SEEK_SET);
}

int32_t FILE_STREAM::tell() const
{
    if (!file)
        return -1;
    // The C library's position is ahead of the reader by what is still unread and behind the
    // writer by what is still buffered. At 500 with 100 bytes unread, the reader stands at 400,
    // less the header. A pushed-back character counts as unread: two bytes in UTF-16, one
    // otherwise.
    long position = std::ftell(file);
    if (position < 0)
        return -1;
    if (mode == write_binary)
        position += buffer_fill;
    else if (mode == read_binary)
        position -= buffer_fill - buffer_position;
    else if (mode == read_text && pushed_back >= 0)
        position -= utf16 ? 2 : 1;
    return clamp_position(position - header_offset());
}

int32_t FILE_STREAM::get_length()
{
    if (!file)
        return -1;
    // Taken before the flush and restored by seek, so the caller's place is unchanged. Flushing
    // first lets the end take in bytes that were only buffered.
    const int32_t here = tell();
    flush_buffer();
    std::fseek(file, 0, SEEK_END);
    const long end = std::ftell(file);
    seek(here);
    return end < 0 ? -1 : clamp_position(end - header_offset());
}

// Tells whether that many bytes are left to read, so a count taken from a file can be checked
// before it is relied on. With 100 bytes in all and the reader at 90, 10 are held and 11 are not.
bool FILE_STREAM::holds(int64_t bytes)
{
    if (mode != read_binary || !file)
        return DATA_STREAM::holds(bytes);
    if (bytes <= buffer_fill - buffer_position)
        return true;
    // Measured once for each opening, since measuring throws the buffer away; -1 means not yet
    // measured. A file open only for reading is not changed by this stream, so the length stays
    // good.
    if (read_length < 0)
        read_length = get_length();
    const int32_t here = tell();
    return here >= 0 && read_length >= 0 && bytes <= int64_t(read_length) - here;
}

// Can answer true with fewer bytes than asked when the file ends part way, so count_read has to be
// looked at; false with a count of 0 means nothing was left.
bool FILE_STREAM::read(void *destination, int32_t length, int32_t &count_read)
{
    // Most reads are of one value the buffer already holds.
    if (mode == read_binary && length > 0 && length <= buffer_fill - buffer_position && destination && file) {
        copy_bytes(destination, buffer + buffer_position, length);
        buffer_position += length;
        count_read = length;
        return true;
    }
    count_read = 0;
    if (!file || (mode != read_binary && mode != update_binary) || length < 0 || (!destination && length > 0))
        return false;
    if (length == 0)
        return true;
    if (mode == update_binary) {
        switch_direction(false);
        count_read = static_cast<int32_t>(std::fread(destination, 1, static_cast<size_t>(length), file));
        return count_read > 0;
    }
    uint8_t *out = static_cast<uint8_t *>(destination);
    // A block larger than the buffer goes straight from the file once the buffer is used up.
    if (buffer_position >= buffer_fill && length >= buffer_size) {
        buffer_position = 0;
        buffer_fill = 0;
        count_read = static_cast<int32_t>(std::fread(out, 1, static_cast<size_t>(length), file));
        return count_read == length || (count_read > 0 && std::feof(file));
    }
    while (count_read < length) {
        if (buffer_position >= buffer_fill) {
            buffer_position = 0;
            buffer_fill = static_cast<int32_t>(std::fread(buffer, 1, buffer_size, file));
            if (buffer_fill == 0)
                break;
        }
        const int32_t n = std::min(length - count_read, buffer_fill - buffer_position);
        std::memcpy(out + count_read, buffer + buffer_position, static_cast<size_t>(n));
        buffer_position += n;
        count_read += n;
    }
    if (count_read == length)
        return true;
    return count_read > 0 && std::feof(file);
}

// In the buffered mode true means accepted, not stored: a failure may show only at a later write,
// at flush_to_file or at close.
bool FILE_STREAM::write(const void *source, int32_t length, int32_t &count_written)
{
    // Most writes are of one value the buffer has room for without filling up.
    if (mode == write_binary && length > 0 && length < buffer_size - buffer_fill && source && file) {
        copy_bytes(buffer + buffer_fill, source, length);
        buffer_fill += length;
        count_written = length;
        return true;
    }
    count_written = 0;
    if (!file || (mode != write_binary && mode != update_binary) || length < 0 || (!source && length > 0))
        return false;
    if (length == 0)
        return true;
    if (mode == update_binary) {
        switch_direction(true);
        count_written = static_cast<int32_t>(std::fwrite(source, 1, static_cast<size_t>(length), file));
        // The answer is true if any bytes went out, but the shortfall is noted, so close will
        // still answer false.
        if (count_written < length)
            note_write_failure();
        return count_written > 0;
    }
    const uint8_t *in = static_cast<const uint8_t *>(source);
    // A block larger than the buffer goes straight to the file after what is buffered.
    if (length >= buffer_size) {
        if (buffer_fill > 0) {
            const int32_t held = buffer_fill;
            // Emptied before the write, so that bytes whose write failed are not sent a second
            // time by the next flush.
            buffer_fill = 0;
            if (!write_to_file(buffer, held))
                return false;
        }
        if (!write_to_file(in, length))
            return false;
        count_written = length;
        return true;
    }
    while (count_written < length) {
        const int32_t n = std::min(length - count_written, buffer_size - buffer_fill);
        std::memcpy(buffer + buffer_fill, in + count_written, static_cast<size_t>(n));
        buffer_fill += n;
        count_written += n;
        if (buffer_fill == buffer_size) {
            buffer_fill = 0;
            if (!write_to_file(buffer, buffer_size))
                return false;
        }
    }
    return true;
}

// Gives a character as 0 to 255, or -1 at the end or in a mode other than text reading.
int32_t FILE_STREAM::read_char()
{
    if (!file || mode != read_text)
        return -1;
    if (pushed_back >= 0) {
        const int32_t c = pushed_back;
        pushed_back = -1;
        return c;
    }
    if (!utf16 || byte_order == -1) {
        const int c = std::fgetc(file);
        return c == EOF ? -1 : c;
    }
    uint8_t pair[2] = {};
    if (std::fread(pair, 1, 2, file) != 2)
        return -1;
    // In byte order 1 the low byte comes first: 41 00 makes 0x0041. In order 0 the same character
    // is stored as 00 41.
    const uint16_t unit = byte_order == 1 ? static_cast<uint16_t>(pair[0] | pair[1] << 8)
                                          : static_cast<uint16_t>(pair[0] << 8 | pair[1]);
    if (unit == 0xFFFF)
        return -1;
    char converted = 0;
    convert_wide_text(&unit, &converted, 1);
    // Through uint8_t, so a character such as 0xE9 comes out as 233 rather than as a negative
    // number that could pass for the end.
    return static_cast<uint8_t>(converted);
}

// Takes a line ended by a line feed, a carriage return or both, and leaves the ending out. An
// empty line and the end of the file both give an empty text, so at_end has to tell them apart.
void FILE_STREAM::read_line(RAW_STRING &line)
{
    if (!file || mode != read_text)
        return;
    line.clear();
    char chunk[256];
    int32_t held = 0;
    for (;;) {
        const int32_t c = read_char();
        if (c == -1 || c == '\n')
            break;
        if (c == '\r') {
            const int32_t next = read_char();
            // A lone carriage return has already cost the next line its first character, which
            // goes back here. At the end of the file next is -1, which is also the mark for
            // nothing pushed back.
            if (next != '\n')
                pushed_back = next;
            break;
        }
        chunk[held++] = static_cast<char>(c);
        if (held == static_cast<int32_t>(sizeof chunk)) {
            line.append_text_length(chunk, held);
            held = 0;
        }
    }
    if (held > 0)
        line.append_text_length(chunk, held);
}

void FILE_STREAM::skip_blanks()
{
    for (;;) {
        const int32_t c = read_char();
        if (c == -1)
            return;
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ') {
            // The first character that is not blank still belongs to the caller: the next
            // read_char gives it, and tell counts it as unread.
            pushed_back = c;
            return;
        }
    }
}

// Writes by the text's stored length, where print_string stops at the first zero. Text modes do
// not use the stream's buffer, so the output of both keeps its order.
void FILE_STREAM::print_text(const RAW_STRING &text)
{
    if (!file || mode != write_text)
        return;
    if (text.get_length() > 0)
        write_to_file(text.get_text(), text.get_length());
}

void FILE_STREAM::print_string(const RAW_STRING &text)
{
    if (!file)
        return;
    const char *characters = text.get_text();
    if (mode == write_binary || mode == update_binary) {
        // Through the stream, so the text lands in order with what is buffered.
        int32_t written = 0;
        write(characters, static_cast<int32_t>(std::strlen(characters)), written);
        return;
    }
    if (std::fputs(characters, file) == EOF && *characters)
        note_write_failure();
}

void FILE_STREAM::print_format(const char *format, ...)
{
    if (!file || !format || (mode != write_text && mode != append_text))
        return;
    va_list arguments;
    va_start(arguments, format);
    if (std::vfprintf(file, format, arguments) < 0)
        note_write_failure();
    va_end(arguments);
}

// Counts equal bytes and writes a run only when the next byte differs or the count is full. The
// answer is therefore about the run before this byte. The limit is 63 because the count shares its
// byte with the two top bits: 0xC0 + 63 is 0xFF.
bool FILE_STREAM::write_packed_byte(uint8_t value)
{
    if (!file || mode != write_binary)
        return false;
    if (run_count > 0 && value == run_value && run_count < 63) {
        ++run_count;
        return true;
    }
    const bool ok = write_run();
    run_value = value;
    run_count = 1;
    return ok;
}

bool FILE_STREAM::write_run()
{
    if (run_count == 0)
        return true;
    const uint8_t count = run_count;
    // Cleared before writing, so a run that fails is not written again by close.
    run_count = 0;
    // Three 5s become C3 05, and a single 7 is just 07. A single 200 needs C1 C8, since the reader
    // takes any byte above 191 for a count.
    if ((count > 1 || run_value > 191) && !write_char(static_cast<uint8_t>(0xC0 + count)))
        return false;
    return write_char(run_value);
}

// Needed before plain values follow packed ones, or the pending run would land behind them. When
// reading, it drops the rest of the current run, so the next packed read starts at a new code.
void FILE_STREAM::flush_packed()
{
    if (file && mode == write_binary)
        write_run();
    run_count = 0;
}

bool FILE_STREAM::read_packed_byte(uint8_t &value)
{
    if (!file || mode != read_binary)
        return false;
    if (run_count > 0) {
        value = run_value;
        --run_count;
        return true;
    }
    for (;;) {
        uint8_t code = 0;
        if (!read_char(code))
            return false;
        if (code <= 191) {
            value = code;
            return true;
        }
        uint8_t repeated = 0;
        if (!read_char(repeated))
            return false;
        const uint8_t count = static_cast<uint8_t>(code & 0x3F);
        // A run of none stands for no byte at all.
        if (count == 0)
            continue;
        run_value = repeated;
        // One of the run is handed out now and the rest wait: C3 05 gives 5 at once and leaves two
        // more for the next calls.
        run_count = static_cast<uint8_t>(count - 1);
        value = repeated;
        return true;
    }
}
