#include "foundation/folder_package.h"

#include "foundation/error_reporter.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "platform/host/host_files.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

enum : uint8_t {
    folder_marker = 0,
    end_marker = 1,
    file_marker = 2,
};

const int32_t piece_size = 1024;

void report_path(const char *operation, const char *reason, const RAW_STRING &path)
{
    RAW_STRING text;
    text.format("%s - %s \"%s\".", operation, reason, path.get_text());
    report_error_string(true, text, 0);
}

bool write_file_entry(FILE_STREAM &package, const FOLDER &folder, const FILE_DESC &desc)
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
    if (!package.write_char(file_marker) || !desc.name.pack(package) || !desc.type.pack(package) ||
        !package.write_long(length))
        return false;
    uint8_t piece[piece_size];
    for (int32_t done = 0; done < length;) {
        const int32_t n = std::min(piece_size, length - done);
        if (!file.read_exactly(piece, n)) {
            report_path("pack_folder()", "Could not read the file", folder.build_path(desc.name, desc.type));
            return false;
        }
        if (!package.write_exactly(piece, n))
            return false;
        done += n;
    }
    return true;
}

// Writes the entries of one folder, its sub-folders' whole contents first.
bool write_entries(FILE_STREAM &package, const FOLDER &folder)
{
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
        if (!package.write_char(folder_marker) || !desc->name.pack(package) || !write_entries(package, sub))
            return false;
    }

    folder.list_files(FILE_TYPE("file"), &list, false, &unlisted);
    if (unlisted > 0)
        return false;
    for (int32_t i = 0; i < list.get_count(); ++i)
        if (!write_file_entry(package, folder, *list.get(i)))
            return false;
    return package.write_char(end_marker);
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
                 uint8_t revision)
{
    if (!source.exists())
        return false;
    FILE_STREAM package;
    if (!package.open(package_folder, name, type, FILE_STREAM::write_binary, 1, revision))
        return false;
    const bool written = write_entries(package, source);
    const bool closed = package.close();
    if (written && closed)
        return true;
    if (written)
        report_path("pack_folder()", "Could not write the package", package_folder.build_path(name, type));
    package_folder.delete_file(name, type);
    return false;
}

bool unpack_folder(const FOLDER &destination, const FOLDER &package_folder, const FILE_NAME &name,
                   const FILE_TYPE &type)
{
    if (!destination.exists())
        return false;
    FILE_STREAM package;
    if (!package.open(package_folder, name, type, FILE_STREAM::read_binary, 0, 0))
        return false;
    const int32_t package_length = package.get_length();
    FOLDER cursor(destination);
    int32_t depth = 0;
    bool all_written = true;
    for (;;) {
        // The stream may end where an entry would begin: the end markers still owed
        // close their folders.
        if (package.at_end())
            break;
        uint8_t marker = 0;
        if (!package.read_char(marker))
            return refuse("it could not be read.", package_folder, name, type);

        if (marker == end_marker) {
            if (depth == 0)
                break;
            if (!cursor.go_to_parent())
                return refuse("a folder could not be left.", package_folder, name, type);
            --depth;
        } else if (marker == folder_marker) {
            FILE_NAME folder_name;
            if (!folder_name.unpack(package))
                return refuse("it ends inside a folder's name.", package_folder, name, type);
            if (!is_plain_entry(folder_name, nullptr))
                return refuse("a folder name is not one plain name.", package_folder, name, type);
            if (host::is_link(cursor.build_path(folder_name, FILE_TYPE("fold")).get_text()))
                return refuse("a folder name is a link in the destination.", package_folder, name, type);
            if (!cursor.create_subfolder(folder_name, true))
                return refuse("a folder could not be made.", package_folder, name, type);
            ++depth;
        } else if (marker == file_marker) {
            FILE_NAME file_name;
            FILE_TYPE file_type;
            int32_t length = 0;
            if (!file_name.unpack(package) || !file_type.unpack(package) || !package.read_long(length))
                return refuse("it ends inside a file's name.", package_folder, name, type);
            if (!is_plain_entry(file_name, &file_type))
                return refuse("a file name is not one plain name.", package_folder, name, type);
            if (length < 0 || length > package_length - package.tell())
                return refuse("a file is longer than what the package holds.", package_folder, name, type);
            const RAW_STRING path = cursor.build_path(file_name, file_type);
            if (host::is_link(path.get_text()))
                return refuse("a file name is a link in the destination.", package_folder, name, type);

            FILE_STREAM file;
            bool writing = file.open_without_header(cursor, file_name, file_type, 0, FILE_STREAM::write_binary);
            if (!writing)
                report_path("unpack_folder()", "Could not make the file", path);
            uint8_t piece[piece_size];
            for (int32_t done = 0; done < length;) {
                const int32_t n = std::min(piece_size, length - done);
                if (!package.read_exactly(piece, n))
                    return refuse("it ends inside a file.", package_folder, name, type);
                if (writing && !file.write_exactly(piece, n)) {
                    report_path("unpack_folder()", "Could not write the file", path);
                    writing = false;
                    all_written = false;
                }
                done += n;
            }
            if (!file.is_open()) {
                all_written = false;
            } else if (!file.close() && writing) {
                report_path("unpack_folder()", "Could not write the file", path);
                all_written = false;
            }
        }
        // Any other byte is skipped.
    }
    if (!package.at_end())
        return refuse("it goes on after its end.", package_folder, name, type);
    return all_written;
}
