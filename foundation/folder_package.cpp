#include "foundation/folder_package.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/memory_stream.h"
#include "foundation/raw_string.h"
#include "platform/host/host_files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
#include <zlib.h>

namespace {

enum : uint8_t {
    folder_marker = 0,
    end_marker = 1,
    file_marker = 2,
};

void report_path(const char *operation, const char *reason, const RAW_STRING &path)
{
    RAW_STRING text;
    text.format("%s - %s \"%s\".", operation, reason, path.get_text());
    report_error_string(true, text, 0);
}

// A package's check, the last file entry of its top folder when it has one: the entry
// (name "package_check", type ".sum") holds the CRC-32 of each file entry's contents in
// order, their count, the CRC-32 of every byte of the package before it (the header, the
// entries, the check's own so far) and the word below; the top folder's end marker
// follows it. Every reader of
// packages unpacks it as a plain file; one that knows it finds it from the package's end.
const char *const check_name = "package_check";
const char *const check_type = ".sum";
const uint8_t check_word[8] = {'B', 'W', '4', 'C', 'H', 'E', 'C', 'K'};
// Marker, name, type and length of the check's entry.
const int32_t check_entry_head = 1 + 27 * 2 + 5 * 2 + 4;
// The count, the package's CRC and the word, after the table.
const int32_t check_tail = 4 + 4 + 8;

uint32_t crc_of(const uint8_t *bytes, int64_t length, uint32_t crc = 0)
{
    while (length > 0) {
        const uInt piece = static_cast<uInt>(std::min<int64_t>(length, 1 << 30));
        crc = crc32(crc, bytes, piece);
        bytes += piece;
        length -= piece;
    }
    return crc;
}

// A package written as it is made, to the scratch file beside the one it replaces: the
// entries gather in a block that goes to the file whenever it holds a few megabytes (or a
// whole file longer than that), and the CRC of every byte before the block is kept.
struct PACKAGE_OUT
{
    static constexpr int32_t flush_size = 4 << 20;

    MEMORY_STREAM block;
    FILE_STREAM file;
    uint32_t crc = 0;
    bool written = true;

    bool flush()
    {
        if (block.get_size() == 0)
            return written;
        crc = crc_of(block.get_bytes(), block.get_size(), crc);
        written = written && file.write_exactly(block.get_bytes(), block.get_size());
        block.clear();
        return written;
    }
    bool flush_when_full() { return block.get_size() < flush_size || flush(); }
};

bool write_file_entry(PACKAGE_OUT &out, const FOLDER &folder, const FILE_DESC &desc,
                      std::vector<uint32_t> *sums)
{
    // A link could carry a file from anywhere on the machine into the package; links to
    // folders never reach here, as the listing leaves them out.
    if (host::is_link(folder.build_path(desc.name, desc.type).get_text())) {
        report_path("pack_folder()", "The file is a link", folder.build_path(desc.name, desc.type));
        return false;
    }
    FILE_STREAM file;
    int32_t length = -1;
    if (file.open_without_header(folder, desc.name, desc.type, 0, FILE_STREAM::read_binary))
        length = file.get_length();
    if (length < 0) {
        report_path("pack_folder()", "Could not read the file", folder.build_path(desc.name, desc.type));
        return false;
    }
    // The length is a signed 32-bit field and a longer file's length reads as the
    // largest one: packing it would cut it short without a word.
    if (length == INT32_MAX) {
        report_path("pack_folder()", "The file is too long for a package", folder.build_path(desc.name, desc.type));
        return false;
    }
    MEMORY_STREAM &package = out.block;
    if (!package.write_char(file_marker) || !desc.name.pack(package) || !desc.type.pack(package) ||
        !package.write_long(length))
        return false;
    uint8_t *contents = package.append_space(length);
    if (!contents) {
        report_path("pack_folder()", "The package would be too long with the file", folder.build_path(desc.name, desc.type));
        return false;
    }
    if (length > 0 && !file.read_exactly(contents, length)) {
        report_path("pack_folder()", "Could not read the file", folder.build_path(desc.name, desc.type));
        return false;
    }
    if (sums)
        sums->push_back(crc_of(contents, length));
    return out.flush_when_full();
}

// Writes the entries of one folder, its sub-folders' whole contents first; the top
// folder's end marker is left to the caller.
bool write_entries(PACKAGE_OUT &out, const FOLDER &folder, std::vector<uint32_t> *sums, bool top)
{
    MEMORY_STREAM &package = out.block;
    FILE_DESC_LIST list;
    int32_t unlisted = 0;
    folder.list_files(FILE_TYPE("fold"), &list, false, &unlisted);
    if (unlisted > 0)
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i) {
        const FILE_DESC *desc = list.get(i);
        FOLDER sub(folder);
        if (!sub.enter_subfolder(desc->name)) {
            report_path("pack_folder()", "Could not read the folder", folder.build_path(desc->name, desc->type));
            return false;
        }
        if (!package.write_char(folder_marker) || !desc->name.pack(package) || !write_entries(out, sub, sums, false))
            return false;
    }

    folder.list_files(FILE_TYPE("file"), &list, false, &unlisted);
    if (unlisted > 0)
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!write_file_entry(out, folder, *list.get(i), sums))
            return false;
    return top || package.write_char(end_marker);
}

// The check's entry at the package's end.
bool write_check(PACKAGE_OUT &out, const std::vector<uint32_t> &sums)
{
    MEMORY_STREAM &package = out.block;
    const int64_t length = static_cast<int64_t>(sums.size()) * 4 + check_tail;
    if (length > INT32_MAX / 2)
        return false;
    if (!package.write_char(file_marker) || !FILE_NAME(check_name).pack(package) ||
        !FILE_TYPE(check_type).pack(package) || !package.write_long(static_cast<int32_t>(length)))
        return false;
    for (const uint32_t sum : sums)
        if (!package.write_unsigned_long(sum))
            return false;
    if (!package.write_long(static_cast<int32_t>(sums.size())))
        return false;
    const uint32_t crc = crc_of(package.get_bytes(), package.get_size(), out.crc);
    return package.write_unsigned_long(crc) && package.write_bytes(check_word, sizeof check_word);
}

// The name an entry will have on disk, when it is one plain name inside its folder.
bool is_plain_entry(const FILE_NAME &name, const FILE_TYPE *type)
{
    const char *text = name.get_text();
    const char *extension = type ? type->get_text() : "";
    const bool pseudo = !type || std::strcmp(extension, "*") == 0 || std::strcmp(extension, "fold") == 0 ||
                        std::strcmp(extension, "file") == 0;
    if (std::strpbrk(text, "/\\") || (!pseudo && std::strpbrk(extension, "/\\")))
        return false;
    if (!pseudo)
        return true;
    return *text && std::strcmp(text, ".") != 0 && std::strcmp(text, "..") != 0;
}

bool refuse(const char *reason, const FOLDER &package_folder, const FILE_NAME &name, const FILE_TYPE &type)
{
    RAW_STRING text;
    text.format("unpack_folder() - The package \"%s\" is refused: %s",
                package_folder.build_path(name, type).get_text(), reason);
    report_error_string(true, text, 0);
    return false;
}

} // namespace

bool pack_folder(const FOLDER &source, const FOLDER &package_folder, const FILE_NAME &name, const FILE_TYPE &type,
                 uint8_t revision, bool checked, RAW_STRING *failure)
{
    if (!source.exists()) {
        if (failure)
            *failure = "the folder to pack is missing";
        return false;
    }
    // The package is written beside the file it replaces and renamed into place once
    // whole: a failure at any point leaves that file as it was.
    PACKAGE_OUT out;
    std::vector<uint32_t> sums;
    uint8_t header[FILE_STREAM::header_size];
    FILE_STREAM::make_header(type.get_text(), 1, revision, header);
    out.crc = crc_of(header, FILE_STREAM::header_size);
    if (!out.file.open_replacing(package_folder, name, type, FILE_STREAM::write_binary, 1, revision)) {
        if (failure)
            *failure = out.file.get_failure_reason();
        return false;
    }
    const bool made = write_entries(out, source, checked ? &sums : nullptr, true) &&
                      (!checked || write_check(out, sums)) && out.block.write_char(end_marker);
    if (made && out.flush() && out.file.close())
        return true;
    if (failure)
        *failure = out.written ? (made ? out.file.get_failure_reason() : "a file of the game could not be read")
                               : out.file.get_failure_reason();
    // Left unclosed, the scratch file is removed and the old package kept, without a word
    // of a write that never failed.
    if (!out.written && out.file.is_open())
        out.file.close();
    return false;
}

namespace {

// The folder path of a file entry met while walking a package, for the reports.
std::string entry_path(const std::vector<std::string> &folders, const FILE_NAME &name, const FILE_TYPE &type)
{
    std::string path;
    for (const std::string &folder : folders)
        path += folder + "/";
    return path + name.get_text() + type.get_text();
}

// Where a package's check begins, or -1 when its end holds none. The check's own entry
// must stand where its length puts it.
int32_t find_check(MEMORY_STREAM &package, std::vector<uint32_t> &sums, uint32_t &crc)
{
    const int32_t size = package.get_size();
    const uint8_t *bytes = package.get_bytes();
    if (size < FILE_STREAM::header_size + check_entry_head + check_tail + 1 || bytes[size - 1] != end_marker ||
        std::memcmp(bytes + size - 1 - sizeof check_word, check_word, sizeof check_word) != 0)
        return -1;
    int32_t count = 0;
    package.seek(size - 1 - check_tail);
    if (!package.read_long(count) || !package.read_unsigned_long(crc) || count < 0 ||
        count > (size - FILE_STREAM::header_size - check_entry_head - check_tail - 1) / 4)
        return -2;
    const int32_t length = count * 4 + check_tail;
    const int32_t start = size - 1 - length - check_entry_head;
    FILE_NAME entry_name;
    FILE_TYPE entry_type;
    uint8_t marker = 0;
    int32_t entry_length = 0;
    package.seek(start);
    if (!package.read_char(marker) || marker != file_marker || !entry_name.unpack(package) ||
        !entry_type.unpack(package) || !package.read_long(entry_length) || entry_length != length ||
        std::strcmp(entry_name.get_text(), check_name) != 0 || std::strcmp(entry_type.get_text(), check_type) != 0)
        return -2;
    sums.resize(static_cast<size_t>(count));
    for (uint32_t &sum : sums)
        if (!package.read_unsigned_long(sum))
            return -2;
    return start;
}

// Names the first part of a package that does not match its check: walks the entries up
// to the check without writing anything.
std::string find_damage(MEMORY_STREAM &package, int32_t limit, const std::vector<uint32_t> &sums)
{
    std::vector<std::string> folders;
    size_t file = 0;
    package.seek(FILE_STREAM::header_size);
    std::string last = "the package's header";
    while (package.tell() < limit) {
        uint8_t marker = 0;
        if (!package.read_char(marker))
            break;
        if (marker == end_marker) {
            if (folders.empty())
                return "the folder list after " + last;
            folders.pop_back();
        } else if (marker == folder_marker) {
            FILE_NAME folder_name;
            if (!folder_name.unpack(package) || !is_plain_entry(folder_name, nullptr))
                return "a folder's name after " + last;
            folders.push_back(folder_name.get_text());
            last = "the folder \"" + entry_path(folders, FILE_NAME(""), FILE_TYPE("")) + "\"";
        } else if (marker == file_marker) {
            FILE_NAME file_name;
            FILE_TYPE file_type;
            int32_t length = 0;
            if (!file_name.unpack(package) || !file_type.unpack(package) || !package.read_long(length) ||
                !is_plain_entry(file_name, &file_type) || length < 0 || length > limit - package.tell())
                return "a file's name or length after " + last;
            const std::string path = entry_path(folders, file_name, file_type);
            if (file >= sums.size() || crc_of(package.get_bytes() + package.tell(), length) != sums[file])
                return "the file \"" + path + "\"";
            ++file;
            package.seek(package.tell() + length);
            last = "the file \"" + path + "\"";
        } else {
            return "the folder list after " + last;
        }
    }
    if (file != sums.size())
        return "the folder list after " + last;
    return "the package's header or its folder list";
}

// Whether a package without a check at its end still holds the check's entry in its top
// folder: a check whose end was damaged. Walks the entries without writing anything.
bool holds_check_entry(MEMORY_STREAM &package)
{
    int32_t depth = 0;
    package.seek(FILE_STREAM::header_size);
    while (!package.at_end()) {
        uint8_t marker = 0;
        if (!package.read_char(marker))
            return false;
        if (marker == end_marker) {
            if (depth == 0)
                return false;
            --depth;
        } else if (marker == folder_marker) {
            FILE_NAME folder_name;
            if (!folder_name.unpack(package))
                return false;
            ++depth;
        } else if (marker == file_marker) {
            FILE_NAME file_name;
            FILE_TYPE file_type;
            int32_t length = 0;
            if (!file_name.unpack(package) || !file_type.unpack(package) || !package.read_long(length) ||
                length < 0 || length > package.get_size() - package.tell())
                return false;
            if (depth == 0 && std::strcmp(file_name.get_text(), check_name) == 0 &&
                std::strcmp(file_type.get_text(), check_type) == 0)
                return true;
            package.seek(package.tell() + length);
        }
    }
    return false;
}

} // namespace

bool unpack_folder(const FOLDER &destination, const FOLDER &package_folder, const FILE_NAME &name,
                   const FILE_TYPE &type, RAW_STRING *failure)
{
    const auto fail = [failure](const char *reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    if (!destination.exists())
        return fail("the folder to unpack into is missing");
    // The package is read whole and checked before a single file is made from it.
    MEMORY_STREAM package;
    {
        FILE_STREAM file;
        if (!file.open(package_folder, name, type, FILE_STREAM::read_binary, 0, 0))
            return fail("it is missing or unreadable");
        const int32_t length = file.get_length();
        package.set_stream_byte_order(file.get_byte_order());
        uint8_t *bytes = length >= 0 && length < INT32_MAX - FILE_STREAM::header_size
                             ? package.append_space(length + FILE_STREAM::header_size)
                             : nullptr;
        file.seek(-FILE_STREAM::header_size);
        if (!bytes || !file.read_exactly(bytes, length + FILE_STREAM::header_size)) {
            refuse("it could not be read.", package_folder, name, type);
            return fail("it could not be read");
        }
    }
    std::vector<uint32_t> sums;
    uint32_t crc = 0;
    int32_t limit = find_check(package, sums, crc);
    if (limit == -2 || (limit == -1 && holds_check_entry(package))) {
        refuse("its check is damaged.", package_folder, name, type);
        return fail("it is damaged: its check does not hold");
    }
    const bool checked = limit >= 0;
    if (!checked) {
        limit = package.get_size();
    } else if (crc_of(package.get_bytes(), package.get_size() - 1 - static_cast<int32_t>(sizeof check_word) - 4) !=
               crc) {
        const std::string part = find_damage(package, limit, sums);
        RAW_STRING reason;
        reason.format("%s is damaged.", part.c_str());
        refuse(reason.get_text(), package_folder, name, type);
        reason.format("it is damaged: %s does not match its check", part.c_str());
        if (failure)
            *failure = reason;
        return false;
    }

    package.seek(FILE_STREAM::header_size);
    // A destination held in memory keeps its files as parts of the package itself.
    const std::shared_ptr<const std::vector<uint8_t>> block = package.share();
    FOLDER cursor(destination);
    int32_t depth = 0;
    bool ended = false;
    bool all_made = true;
    for (;;) {
        // The stream may end where an entry would begin: the end markers still owed
        // close their folders.
        if (package.tell() >= limit)
            break;
        uint8_t marker = 0;
        if (!package.read_char(marker)) {
            refuse("it could not be read.", package_folder, name, type);
            return fail("it is damaged");
        }

        if (marker == end_marker) {
            if (depth == 0) {
                ended = true;
                break;
            }
            if (!cursor.go_to_parent()) {
                refuse("a folder could not be left.", package_folder, name, type);
                return fail("it is damaged");
            }
            --depth;
        } else if (marker == folder_marker) {
            FILE_NAME folder_name;
            const char *refusal = nullptr;
            if (!folder_name.unpack(package))
                refusal = "it ends inside a folder's name.";
            else if (!is_plain_entry(folder_name, nullptr))
                refusal = "a folder name is not one plain name.";
            else if (host::is_link(cursor.build_path(folder_name, FILE_TYPE("fold")).get_text()))
                refusal = "a folder name is a link in the destination.";
            if (refusal) {
                refuse(refusal, package_folder, name, type);
                return fail("it is damaged");
            }
            if (!cursor.create_subfolder(folder_name, true)) {
                refuse("a folder could not be made.", package_folder, name, type);
                return fail("a folder could not be made");
            }
            ++depth;
        } else if (marker == file_marker) {
            FILE_NAME file_name;
            FILE_TYPE file_type;
            int32_t length = 0;
            const char *refusal = nullptr;
            if (!file_name.unpack(package) || !file_type.unpack(package) || !package.read_long(length))
                refusal = "it ends inside a file's name.";
            else if (!is_plain_entry(file_name, &file_type))
                refusal = "a file name is not one plain name.";
            else if (length < 0 || length > limit - package.tell())
                refusal = "a file is longer than what the package holds.";
            if (refusal) {
                refuse(refusal, package_folder, name, type);
                return fail("it is damaged");
            }
            const RAW_STRING path = cursor.build_path(file_name, file_type);
            if (host::is_link(path.get_text())) {
                refuse("a file name is a link in the destination.", package_folder, name, type);
                return fail("it is damaged");
            }
            const int32_t offset = package.tell();
            const uint8_t *contents = package.get_bytes() + offset;
            package.seek(offset + length);
            if (host::place_memory_file(path.get_text(), block, offset, length))
                continue;
            // A file that cannot be made is passed over; one that cannot be written stops
            // the unpack, as on a full disk every later one would fail the same way.
            FILE_STREAM file;
            if (!file.open_without_header(cursor, file_name, file_type, 0, FILE_STREAM::write_binary)) {
                report_path("unpack_folder()", "Could not make the file", path);
                if (failure)
                    *failure = "a file could not be made in the temporary folder";
                all_made = false;
                continue;
            }
            const bool written = file.write_exactly(contents, length);
            if (!file.close() || !written) {
                RAW_STRING reason;
                reason.format("Could not write the file (%s)", file.get_failure_reason());
                report_path("unpack_folder()", reason.get_text(), path);
                reason.format("a file could not be written in the temporary folder: %s", file.get_failure_reason());
                if (failure)
                    *failure = reason;
                return false;
            }
        }
        // Any other byte is skipped.
    }
    // A checked package's top folder ends after its check.
    if ((ended && package.tell() < limit) || (!checked && !package.at_end())) {
        refuse("it goes on after its end.", package_folder, name, type);
        return fail("it is damaged");
    }
    return all_made;
}
