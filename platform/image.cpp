/*
 * Owns a picture as one heap block of 32-bit pixels, recolours and copies it, and has importers
 * fill it. set_size is where the block is allocated and where sizes, stride and clip rectangle are
 * made to match; create and copy_region go through it. The stride equals the width, so loops over
 * the whole image walk its pixels as one run. The single-colour flag is a cached answer:
 * find_single_colour works it out, tint and colourise bring the stored colour up to date.
 */
#include "platform/image.h"

#include "foundation/file_name.h"
#include "foundation/folder.h"
#include "foundation/property_list.h"
#include "foundation/random.h"
#include "foundation/raw_string.h"
#include "platform/surface_lock.h"

#include <cstdlib>

IMAGE::~IMAGE()
{
    std::free(pixels);
    pixels = nullptr;
}

void IMAGE::create(int16_t new_width, int16_t new_height, COLOUR colour)
{
    set_size(new_width, new_height);
    // No pixels are left after a zero or negative size or a failed allocation. The width and
    // height used here are the ones set_size settled on, not the arguments.
    if (pixels)
        fill_pixels(width, height, colour, 255, pixels, stride);
}

void IMAGE::set_size(int16_t new_width, int16_t new_height)
{
    if (new_width < 0 || new_height < 0)
        new_width = new_height = 0;
    // This fits even a 32-bit size_t: 32767 x 32767 x 4 is 4,294,705,156, just below 2^32.
    const size_t bytes = static_cast<size_t>(new_width) * static_cast<size_t>(new_height) * 4;
    if (bytes == 0) {
        std::free(pixels);
        pixels = nullptr;
    } else {
        // The old pixels stay at the start of the buffer.
        auto *grown = static_cast<uint32_t *>(std::realloc(pixels, bytes));
        // A failed realloc leaves the old block allocated, so it must be freed before the pointer
        // is dropped.
        if (!grown) {
            // Sizes without pixels would send every drawer past the buffer.
            std::free(pixels);
            pixels = nullptr;
            new_width = new_height = 0;
        } else {
            pixels = grown;
        }
    }
    // The sizes must be stored before set_clip_rectangle, which clamps against get_width and
    // get_height.
    width = new_width;
    height = new_height;
    stride = new_width;
    set_clip_rectangle(RECTANGLE(0, 0, width, height));
}

void IMAGE::release()
{
    std::free(pixels);
    pixels = nullptr;
    width = height = stride = 0;
}

void IMAGE::find_single_colour()
{
    single_colour_flag = 0;
    if (!pixels || width <= 0 || height <= 0)
        return;
    single_colour_flag = 1;
    single_colour = COLOUR(pixels[0]);
    const int64_t count = static_cast<int64_t>(width) * height;
    // Alpha counts in the comparison too. After a mismatch single_colour still holds pixel 0, so
    // read it only together with the flag.
    for (int64_t i = 1; i < count; ++i)
        if (pixels[i] != pixels[0]) {
            single_colour_flag = 0;
            return;
        }
}

uint32_t *IMAGE::lock(const RECTANGLE &rectangle, int32_t mode, int16_t &row_stride)
{
    row_stride = stride;
    if (!pixels)
        return nullptr;
    // With a stride of 100, top 2 and left 5 give offset 205. Nothing is checked against the
    // sizes, so the rectangle must lie inside the image; the address lasts until the next set_size
    // or release.
    return pixels + static_cast<int64_t>(stride) * rectangle.top + rectangle.left;
}

void IMAGE::copy_region(IMAGE_BASE &source, const RECTANGLE &rectangle)
{
    // Cut to the source: no pixel outside it is ever read.
    const int32_t source_width = source.get_width();
    const int32_t source_height = source.get_height();
    const int32_t left = rectangle.left > 0 ? rectangle.left : 0;
    const int32_t top = rectangle.top > 0 ? rectangle.top : 0;
    // Edges are inclusive: left -3 and right 6 over a source 5 pixels wide become 0 and 4, hence 5
    // columns.
    const int32_t right = rectangle.get_right() < source_width - 1 ? rectangle.get_right() : source_width - 1;
    const int32_t bottom =
        rectangle.get_bottom() < source_height - 1 ? rectangle.get_bottom() : source_height - 1;
    int16_t cut_width = static_cast<int16_t>(right >= left ? right - left + 1 : 0);
    int16_t cut_height = static_cast<int16_t>(bottom >= top ? bottom - top + 1 : 0);
    if (cut_width == 0 || cut_height == 0)
        cut_width = cut_height = 0;
    // The image is resized before the source is locked, so the source has to be a different
    // surface.
    set_size(cut_width, cut_height);
    if (cut_width == 0)
        return;
    SURFACE_LOCK from(source,
                      RECTANGLE(static_cast<int16_t>(left), static_cast<int16_t>(top), cut_width, cut_height),
                      lock_modes::read);
    SURFACE_LOCK to(*this, RECTANGLE(0, 0, width, height), lock_modes::write);
    if (from.pixels && to.pixels)
        copy_pixels(cut_width, cut_height, from.pixels, from.stride, to.pixels, to.stride);
}

namespace {

uint32_t multiply(uint32_t pixel, uint32_t by)
{
    uint32_t out = 0;
    // 200 by 128 gives 25600 >> 8 = 100. The largest product, 255 x 255, gives 254, so no channel
    // spills into its neighbour.
    for (int32_t shift = 0; shift <= 24; shift += 8)
        out |= ((((pixel >> shift) & 0xFFu) * ((by >> shift) & 0xFFu)) >> 8) << shift;
    return out;
}

} // namespace

void IMAGE::tint(COLOUR colour)
{
    // The cached colour goes through the same multiply as the pixels, so the two stay equal
    // without a new scan.
    if (single_colour_flag)
        single_colour = COLOUR(multiply(single_colour.get_value(), colour.get_value()));
    SURFACE_LOCK to(*this, RECTANGLE(0, 0, width, height), lock_modes::write);
    if (!to.pixels)
        return;
    const int64_t count = static_cast<int64_t>(width) * height;
    for (int64_t i = 0; i < count; ++i)
        to.pixels[i] = multiply(to.pixels[i], colour.get_value());
}

void IMAGE::colourise(COLOUR base, uint8_t threshold)
{
    {
        SURFACE_LOCK to(*this, RECTANGLE(0, 0, width, height), lock_modes::write);
        if (!to.pixels)
            return;
        const uint32_t white = colour_white.get_value();
        const uint32_t black = colour_black.get_value();
        const uint32_t b = base.get_value();
        const int32_t l = threshold;
        const int64_t count = static_cast<int64_t>(width) * height;
        for (int64_t i = 0; i < count; ++i) {
            const uint32_t p = to.pixels[i];
            const int32_t r = static_cast<int32_t>(((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF)) / 3;
            uint32_t out = b;
            // Equal brightness takes the base as it is; a blend with a = 0 would turn a channel of
            // 200 into 200 x 255 >> 8 = 199. Neither division can meet zero, as r > l needs l
            // below 255 and r < l needs l above 0. With l = 100, r = 178 gives a = 78 x 255 / 155
            // = 128, about half way.
            if (r != l) {
                // Towards white above the threshold, towards black below it.
                const uint32_t a = r > l ? static_cast<uint32_t>((r - l) * 255 / (255 - l))
                                         : static_cast<uint32_t>((l - r) * 255 / l);
                const uint32_t towards = r > l ? white : black;
                out = 0;
                for (int32_t shift = 0; shift <= 24; shift += 8)
                    out |= ((((towards >> shift) & 0xFFu) * a + ((b >> shift) & 0xFFu) * (255 - a)) >> 8)
                           << shift;
            }
            to.pixels[i] = (out & 0x00FFFFFFu) | (p & 0xFF000000u);
        }
    }
    // Equal pixels give equal results, so a flagged image stays flagged and the scan only fetches
    // its new colour.
    if (single_colour_flag)
        find_single_colour();
}

bool IMAGE::try_importers(const FOLDER &folder, const FILE_NAME &name, uint32_t flags,
                          const PROPERTY_LIST &properties)
{
    IMAGE_IMPORTER_LIST &list = get_importers();
    for (int16_t i = 0; i < list.get_count(); ++i) {
        IMAGE_IMPORTER *importer = list.get(i);
        if (importer && importer->import(folder, name, *this, flags, properties))
            return true;
    }
    return false;
}

bool IMAGE::load(const FOLDER &folder, const FILE_NAME &name, uint32_t flags, const PROPERTY_LIST &properties)
{
    // Defaults go only into an empty list, so importers registered beforehand are used alone.
    if (get_importers().get_count() == 0)
        add_default_importers();
    if (try_importers(folder, name, flags, properties))
        return true;
    // A folder of that name holds alternatives: one of them, from a random start.
    FOLDER subfolder(folder);
    if (!subfolder.enter_subfolder(name))
        return false;
    FILE_DESC_LIST entries;
    subfolder.list_files(FILE_TYPE("file"), &entries, false);
    const int32_t count = entries.get_count();
    if (count == 0)
        return false;
    RANDOM random;
    const int32_t start = random.get_number(count);
    for (int32_t k = 0; k < count; ++k) {
        // With 5 entries and start 3 the order is 3, 4, 0, 1, 2; a file that no importer reads
        // passes the turn on.
        const FILE_DESC *entry = entries.get((start + k) % count);
        if (entry && try_importers(subfolder, entry->name, flags, properties))
            return true;
    }
    return false;
}

bool IMAGE::load_file(const FOLDER &folder, const RAW_STRING &name, uint32_t flags)
{
    const FILE_NAME file_name(name);
    const PROPERTY_LIST no_properties;
    return load(folder, file_name, flags, no_properties);
}
