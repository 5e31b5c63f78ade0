/*
 * Decodes a JPEG stream into an image's 32-bit pixels, scaling row by row as the picture arrives,
 * and encodes such pixels back into a JPEG stream. The file-level methods open the stream and pass
 * it to decode or encode, which collect the image, the options and the libjpeg state in one heap
 * record. The error manager in that record must be set up before run_decoder or run_encoder
 * starts, since those two set the jump point to which library errors return. They also unlock the
 * image and destroy the libjpeg object before they return, after which the record is deleted.
 */
#include "platform/jpeg_importer.h"

#include "foundation/file_stream.h"
#include "foundation/property_list.h"
#include "foundation/typed_value.h"
#include "platform/image_base.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>
#include <jerror.h>

// libjpeg leaves through its error exit by a long jump. Each jump lands in a function
// below that holds nothing with a destructor, so no C++ object is skipped; whatever the
// decoder holds lives in a plain record the jump does not lose.

namespace {

struct QUIET_ERRORS
{
    // Must stay the first member: the callbacks cast the library's pointer to it back to the whole
    // QUIET_ERRORS.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    // The file ended before the picture did: libjpeg would go on with grey.
    bool cut = false;
};

// libjpeg does not expect error_exit to return, so this ends the running call and makes the setjmp
// of run_decoder or run_encoder return 1.
void leave(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<QUIET_ERRORS *>(info->err)->jump, 1);
}

// The library's texts go nowhere: importers show nothing.
void say_nothing(j_common_ptr) {}
void note_warning(j_common_ptr info, int level)
{
    // Negative levels are warnings about damaged data, the others are trace output. A warning
    // other than the early end is ignored, and the picture still counts as decoded.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<QUIET_ERRORS *>(info->err)->cut = true;
}

// Every scan of a progressive file walks all of the picture's blocks, so a small file of
// many tiny scans would take very long; no real file has nearly this many.
constexpr int max_scans = 500;

// libjpeg calls this as its progress monitor while it works. Scan 500 is still accepted; once the
// scan number reaches 501, decoding ends like any library error.
void count_scans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > max_scans)
        leave(info);
}

void make_quiet(QUIET_ERRORS &errors)
{
    // Fills in the whole manager, so it has to come before the three replacements below.
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = leave;
    errors.manager.output_message = say_nothing;
    errors.manager.emit_message = note_warning;
}

struct DECODING
{
    std::FILE *file = nullptr;
    IMAGE_BASE *image = nullptr;
    uint32_t flags = 0;
    // The requested sizes, 0 when not given.
    int32_t asked_width = 0;
    int32_t asked_height = 0;
    QUIET_ERRORS errors;
    jpeg_decompress_struct info;
    jpeg_progress_mgr progress;
    // Tells the error branch whether the image needs unlocking. A local variable changed after
    // setjmp could have an indeterminate value there.
    bool locked = false;
};

// The target size of a picture read without its own size.
void choose_size(const DECODING &d, int32_t picture_width, int32_t picture_height, int32_t &width, int32_t &height)
{
    width = picture_width;
    height = picture_height;
    if (d.flags & import_flags::natural_size)
        return;
    if (d.asked_width > 0)
        width = d.asked_width;
    if (d.asked_height > 0)
        height = d.asked_height;
    // The longer side of the picture keeps its target size and the other is recomputed from it,
    // whatever was asked for. A 400 x 200 picture asked to be 100 x 100 becomes 100 wide and 200 *
    // 100 / 400 = 50 high. The product is formed in 64 bits so that it cannot overflow.
    if (d.flags & import_flags::keep_aspect) {
        if (picture_width > picture_height)
            height = static_cast<int32_t>(static_cast<int64_t>(picture_height) * width / picture_width);
        else
            width = static_cast<int32_t>(static_cast<int64_t>(picture_width) * height / picture_height);
        // A thin picture keeps at least a row or a column.
        width = width < 1 ? 1 : width;
        height = height < 1 ? 1 : height;
    }
}

// The target row or column of a source one: the first and last meet the target's first
// and last. A picture one pixel across has only its first.
int32_t target_of(int32_t source, int32_t source_size, int32_t target_size)
{
    // Also keeps the divisor below from being zero.
    if (source_size <= 1)
        return 0;
    // Rounds down: five source rows on three target rows go to 0, 0, 1, 1, 2, and three on five go
    // to 0, 2, 4.
    return static_cast<int32_t>(static_cast<int64_t>(source) * (target_size - 1) / (source_size - 1));
}

// Returns false for a library error, a refused size, a failed lock or a file that ended early. By
// then the image may already have its new size and some of its rows.
bool run_decoder(DECODING *d)
{
    jpeg_decompress_struct *info = &d->info;
    // The direct call gives 0 and goes on below; this branch runs when leave jumps back here.
    if (setjmp(d->errors.jump)) {
        if (d->locked)
            d->image->unlock();
        jpeg_destroy_decompress(info);
        return false;
    }
    jpeg_create_decompress(info);
    // Set after the create call, which clears the structure apart from a few fields such as err.
    info->progress = &d->progress;
    jpeg_stdio_src(info, d->file);
    // With TRUE a file that holds tables but no picture is an error, so the result needs no check.
    jpeg_read_header(info, TRUE);
    // Gives the output size and component count before decompression starts, in time to refuse the
    // picture or allocate its row buffer.
    jpeg_calc_output_dimensions(info);
    const int32_t picture_width = static_cast<int32_t>(info->output_width);
    const int32_t picture_height = static_cast<int32_t>(info->output_height);
    int32_t width = 0, height = 0;
    if (is_picture_size_allowed(picture_width, picture_height))
        choose_size(*d, picture_width, picture_height, width, height);
    // Checks the final size before it is narrowed to int16_t. It is still 0 x 0 if the picture's
    // own size was refused above.
    if (!is_picture_size_allowed(width, height)) {
        jpeg_destroy_decompress(info);
        return false;
    }
    IMAGE_BASE &image = *d->image;
    image.set_size(static_cast<int16_t>(width), static_cast<int16_t>(height));
    const int32_t components = info->output_components;
    // The row buffer belongs to libjpeg's image pool, so destroying the decoder frees it on the
    // error path too.
    JSAMPARRAY line = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                  static_cast<JDIMENSION>(picture_width * components), 1);
    jpeg_start_decompress(info);
    // The part that can be written: no more than the image has after set_size, and not negative.
    // Scaling still goes by width and height, and pixels outside this part are skipped.
    const int32_t shown_width = width < image.get_width() ? width : (image.get_width() > 0 ? image.get_width() : 0);
    const int32_t shown_height =
        height < image.get_height() ? height : (image.get_height() > 0 ? image.get_height() : 0);
    // Counted in pixels, not bytes, as it is added to a uint32_t pointer.
    int16_t stride = 0;
    uint32_t *pixels =
        image.lock(RECTANGLE(0, 0, static_cast<int16_t>(shown_width), static_cast<int16_t>(shown_height)), 2, stride);
    // Set right after the lock, so that a library error in any later row unlocks the image.
    d->locked = true;
    if (!pixels) {
        image.unlock();
        d->locked = false;
        jpeg_destroy_decompress(info);
        return false;
    }
    // Rows are written in order; next is the first not yet written. Enlarging repeats
    // rows and columns, shrinking keeps the first source row and column of each target.
    int32_t next = 0;
    for (int32_t s = 0; s < picture_height; ++s) {
        if (jpeg_read_scanlines(info, line, 1) != 1)
            break;
        const int32_t o = target_of(s, picture_height, height);
        // With three source rows on five, source row 1 belongs at row 2, so row 1 is first filled
        // with a copy of row 0.
        for (; next < o; ++next)
            if (next > 0 && next < shown_height)
                copy_pixels(static_cast<int16_t>(shown_width), 1, pixels + static_cast<int64_t>(next - 1) * stride,
                            stride, pixels + static_cast<int64_t>(next) * stride, stride);
        // When shrinking, this target row has already been written. The source row had to be read
        // all the same: libjpeg delivers rows in order and raises an error at the finish if some
        // are left.
        if (o != next)
            continue;
        if (next < shown_height) {
            uint32_t *row = pixels + static_cast<int64_t>(next) * stride;
            const JSAMPLE *samples = line[0];
            int32_t column = 0;
            for (int32_t i = 0; i < picture_width; ++i) {
                const int32_t v = target_of(i, picture_width, width);
                if (v < column)
                    continue;
                // The first pixel maps to column 0, so column is at least 1 here and there is a
                // pixel to its left to repeat.
                for (; column < v; ++column)
                    if (column < shown_width)
                        row[column] = row[column - 1];
                uint32_t pixel;
                // Opaque alpha is in the top byte, then red, green and blue. A grey sample is
                // multiplied into all three: 0x80 gives 0xFF808080.
                if (components == 3)
                    pixel = 0xFF000000u | static_cast<uint32_t>(samples[i * 3]) << 16 |
                            static_cast<uint32_t>(samples[i * 3 + 1]) << 8 | samples[i * 3 + 2];
                else
                    pixel = 0xFF000000u | static_cast<uint32_t>(samples[i]) * 0x010101u;
                if (column < shown_width)
                    row[column] = pixel;
                ++column;
            }
            // A picture one pixel wide fills the row with its pixel.
            for (; column < shown_width; ++column)
                row[column] = row[column - 1];
        }
        ++next;
    }
    // A picture one pixel high fills every row with its row.
    for (; next < shown_height; ++next)
        if (next > 0)
            copy_pixels(static_cast<int16_t>(shown_width), 1, pixels + static_cast<int64_t>(next - 1) * stride, stride,
                        pixels + static_cast<int64_t>(next) * stride, stride);
    image.unlock();
    // Cleared before the finish call, which can still raise an error; the error branch would
    // otherwise unlock a second time.
    d->locked = false;
    jpeg_finish_decompress(info);
    jpeg_destroy_decompress(info);
    return !d->errors.cut;
}

struct ENCODING
{
    std::FILE *file = nullptr;
    IMAGE_BASE *image = nullptr;
    int32_t quality = 100;
    bool progressive = false;
    QUIET_ERRORS errors;
    jpeg_compress_struct info;
    bool locked = false;
};

// Follows the same pattern as run_decoder. A false result can leave part of a picture in the
// stream.
bool run_encoder(ENCODING *e)
{
    jpeg_compress_struct *info = &e->info;
    if (setjmp(e->errors.jump)) {
        if (e->locked)
            e->image->unlock();
        jpeg_destroy_compress(info);
        return false;
    }
    jpeg_create_compress(info);
    jpeg_stdio_dest(info, e->file);
    IMAGE_BASE &image = *e->image;
    const int16_t width = image.get_width();
    const int16_t height = image.get_height();
    // A size of zero makes jpeg_start_compress raise an error, so an empty image ends in the
    // branch above with false.
    info->image_width = static_cast<JDIMENSION>(width > 0 ? width : 0);
    info->image_height = static_cast<JDIMENSION>(height > 0 ? height : 0);
    info->input_components = 3;
    info->in_color_space = JCS_RGB;
    // Needs in_color_space to be set already, and resets the other parameters, so quality and
    // progression have to follow it.
    jpeg_set_defaults(info);
    // The library limits the quality to 1-100; TRUE keeps the quantisation values within the 8
    // bits a baseline file allows.
    jpeg_set_quality(info, e->quality, TRUE);
    if (e->progressive)
        jpeg_simple_progression(info);
    JSAMPARRAY line = (*info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(info), JPOOL_IMAGE,
                                                  static_cast<JDIMENSION>((width > 0 ? width : 1) * 3), 1);
    jpeg_start_compress(info, TRUE);
    if (width > 0 && height > 0) {
        int16_t stride = 0;
        const uint32_t *pixels = image.lock(RECTANGLE(0, 0, width, height), 1, stride);
        e->locked = true;
        if (!pixels) {
            image.unlock();
            e->locked = false;
            jpeg_destroy_compress(info);
            return false;
        }
        for (int32_t y = 0; y < height; ++y) {
            const uint32_t *row = pixels + static_cast<int64_t>(y) * stride;
            for (int32_t x = 0; x < width; ++x) {
                // Each cast keeps the low 8 bits: 0xFF102030 is written as 0x10, 0x20, 0x30.
                line[0][x * 3] = static_cast<JSAMPLE>(row[x] >> 16);
                line[0][x * 3 + 1] = static_cast<JSAMPLE>(row[x] >> 8);
                line[0][x * 3 + 2] = static_cast<JSAMPLE>(row[x]);
            }
            jpeg_write_scanlines(info, line, 1);
        }
        image.unlock();
        // Finishing writes out the remaining data and can fail, so the mark is cleared first.
        e->locked = false;
    }
    jpeg_finish_compress(info);
    jpeg_destroy_compress(info);
    return true;
}

} // namespace

bool IMAGE_IMPORTER_JPEG::import(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image, uint32_t flags,
                                 const PROPERTY_LIST &properties)
{
    FILE_STREAM stream;
    if (!open_picture_file(stream, folder, name, ".jpg", FILE_STREAM::read_binary))
        return false;
    const bool decoded = decode(stream, image, flags, properties);
    stream.close();
    return decoded;
}

bool IMAGE_IMPORTER_JPEG::export_image(const FOLDER &folder, const FILE_NAME &name, IMAGE_BASE &image,
                                       const PROPERTY_LIST &properties)
{
    FILE_STREAM stream;
    if (!open_picture_file(stream, folder, name, ".jpg", FILE_STREAM::write_binary))
        return false;
    const bool encoded = encode(stream, image, properties);
    // The close comes first so that it runs even after a failed encode; if it fails, the export
    // fails too.
    return stream.close() && encoded;
}

bool IMAGE_IMPORTER_JPEG::decode(FILE_STREAM &stream, IMAGE_BASE &image, uint32_t flags,
                                 const PROPERTY_LIST &properties)
{
    stream.flush_buffer();
    // The parentheses zero the libjpeg structures, which have no initialisers of their own.
    DECODING *d = new (std::nothrow) DECODING();
    if (!d)
        return false;
    d->file = stream.get_file();
    d->image = &image;
    d->flags = flags;
    d->asked_width = properties.get_value(import_properties::width).get_long();
    d->asked_height = properties.get_value(import_properties::height).get_long();
    make_quiet(d->errors);
    // Has to be in place before jpeg_create_decompress, which reports its own errors through it
    // and keeps it when clearing the structure.
    d->info.err = &d->errors.manager;
    d->progress.progress_monitor = count_scans;
    // A null file stops here, because run_decoder hands it to libjpeg unchecked.
    const bool decoded = d->file && run_decoder(d);
    delete d;
    return decoded;
}

bool IMAGE_IMPORTER_JPEG::encode(FILE_STREAM &stream, IMAGE_BASE &image, const PROPERTY_LIST &properties)
{
    stream.flush_buffer();
    ENCODING *e = new (std::nothrow) ENCODING();
    if (!e)
        return false;
    e->file = stream.get_file();
    e->image = &image;
    // The presence test keeps the record's default when the property is absent.
    if (properties.has_property(import_properties::quality))
        e->quality = properties.get_value(import_properties::quality).get_long();
    if (properties.has_property(import_properties::progressive))
        e->progressive = properties.get_value(import_properties::progressive).get_bool();
    make_quiet(e->errors);
    e->info.err = &e->errors.manager;
    const bool encoded = e->file && run_encoder(e);
    delete e;
    return encoded;
}
