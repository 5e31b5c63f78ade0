#include "widgets/composite_image.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"

namespace {

constexpr uint32_t key(const char (&text)[5])
{
    return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16) |
           (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

constexpr uint32_t key_mode = key("imod");
constexpr uint32_t key_style = key("bsty");
constexpr uint32_t key_colour = key("bcol");
constexpr uint32_t key_opacity = key("btrn");
constexpr uint32_t key_line = key("lsty");

uint8_t alpha_of(double opacity)
{
    if (opacity == 1.0)
        return 255;
    return static_cast<uint8_t>(COMPOSITE_IMAGE::clamp_opacity(opacity) * 255.0);
}

RAW_STRING joined(const RAW_STRING &name, const char *suffix)
{
    RAW_STRING full(name);
    full.append_text(suffix);
    return full;
}

int16_t clamp16(int32_t value)
{
    return static_cast<int16_t>(value < -32768 ? -32768 : value > 32767 ? 32767 : value);
}

} // namespace

COMPOSITE_IMAGE::COMPOSITE_IMAGE() = default;

COMPOSITE_IMAGE::~COMPOSITE_IMAGE() = default;

double COMPOSITE_IMAGE::clamp_opacity(double value)
{
    if (!(value >= 0.0))
        return 0.0;
    return value > 1.0 ? 1.0 : value;
}

void COMPOSITE_IMAGE::release_pieces()
{
    own_copies.clear(true, true);
    pictures.clear(true, true);
}

void COMPOSITE_IMAGE::remove_pieces_from(int32_t first)
{
    while (pictures.get_count() > first) {
        const int32_t last = pictures.get_count() - 1;
        own_copies.remove(last, true, true);
        pictures.remove(last, true, true);
    }
}

IMAGE *COMPOSITE_IMAGE::piece(int32_t index) const
{
    if (IMAGE *const *own = own_copies.get_element_address(index); own && *own)
        return *own;
    PICTURE_RESOURCE_IMP *const *shared = pictures.get_element_address(index);
    return shared && *shared ? (*shared)->get_image() : nullptr;
}

bool COMPOSITE_IMAGE::add_piece(const RAW_STRING &name)
{
    PICTURE_RESOURCE_IMP *found = get_picture(name, -1, -1, 0);
    if (!found)
        return false;
    const int32_t before = pictures.get_count();
    pictures.add(found);
    // The array holds its own reference now; the one get_picture gave is handed back.
    found->release();
    if (pictures.get_count() == before)
        return false;
    own_copies.add(nullptr);
    return true;
}

bool COMPOSITE_IMAGE::try_row(const RAW_STRING &name, const char *first, const char *middle, const char *last)
{
    const int32_t before = pictures.get_count();
    for (const char *suffix : {first, middle, last}) {
        if (!add_piece(joined(name, suffix))) {
            remove_pieces_from(before);
            return false;
        }
    }
    return true;
}

void COMPOSITE_IMAGE::apply_description(const PROPERTY_LIST &list)
{
    auto read = [&list](uint32_t first, uint32_t other) -> const TYPED_VALUE * {
        if (list.has_property(first))
            return &list.get_value(first);
        if (list.has_property(other))
            return &list.get_value(other);
        return nullptr;
    };
    if (const TYPED_VALUE *value = read(key("mode"), key_mode))
        mode = value->get_long();
    if (const TYPED_VALUE *value = read(key("styl"), key_style))
        box_style.set_value(*value);
    if (const TYPED_VALUE *value = read(key("colr"), key_colour))
        colour = value->get_colour();
    if (const TYPED_VALUE *value = read(key("tran"), key_opacity))
        opacity = clamp_opacity(value->get_double());
    if (list.has_property(key_line))
        line_style.set_value(list.get_value(key_line));
}

void COMPOSITE_IMAGE::load(const RAW_STRING &name, const RECTANGLE &size, bool scaled)
{
    release_pieces();
    invalidate_cache();

    PROPERTY_LIST read;
    read_properties(joined(RAW_STRING("graphics/"), name.get_text()), read);
    if (read.get_count() > 0) {
        apply_description(read);
        description.add_properties(read);
        from_skin = true;
    }

    if (try_row(name, "_left", "_middle", "_right")) {
        mode = horizontal_bar;
        from_skin = true;
        return;
    }
    if (try_row(name, "_top", "_middle", "_bottom")) {
        mode = vertical_bar;
        from_skin = true;
        return;
    }
    if (try_row(joined(name, "_top"), "_left", "_middle", "_right")) {
        if (try_row(joined(name, "_middle"), "_left", "_middle", "_right") &&
            try_row(joined(name, "_bottom"), "_left", "_middle", "_right")) {
            mode = nine_pieces;
            from_skin = true;
            return;
        }
        remove_pieces_from(0);
    }

    const bool sized = size.width != 0 && size.height != 0;
    PICTURE_RESOURCE_IMP *found = sized ? get_picture(name, size.width, size.height, scaled ? 2 : 0)
                                        : get_picture(name, -1, -1, 0);
    if (found) {
        pictures.add(found);
        found->release();
        if (pictures.get_count() == 1) {
            own_copies.add(nullptr);
            mode = single_picture;
            from_skin = true;
        }
    }
}

void COMPOSITE_IMAGE::load(const RAW_STRING &name)
{
    load(name, RECTANGLE(), true);
}

void COMPOSITE_IMAGE::clear()
{
    release_pieces();
    invalidate_cache();
    borders.reset();
    // What the skin described goes with its pictures, or a look read again from another
    // skin, or from none, would keep the old skin's borders and flags.
    if (from_skin)
        description.clear();
    mode = nothing;
    from_skin = false;
}

void COMPOSITE_IMAGE::set_box(const BOX_STYLE_FLAGS &style, COLOUR new_colour, double new_opacity)
{
    box_style = style;
    colour = new_colour;
    opacity = clamp_opacity(new_opacity);
    if (mode == nothing)
        mode = box;
    invalidate_cache();
}

void COMPOSITE_IMAGE::place(IMAGE_BASE &target, int32_t index, int32_t x, int32_t y, int32_t how)
{
    if (IMAGE *image = piece(index))
        target.draw_image(clamp16(x), clamp16(y), *image, how, 255);
}

void COMPOSITE_IMAGE::tile(IMAGE_BASE &target, int32_t index, int32_t x, int32_t y, int32_t width,
                           int32_t height, int32_t how)
{
    // Ends wider than the rectangle leave no middle.
    if (width <= 0 || height <= 0)
        return;
    if (IMAGE *image = piece(index))
        target.tile_image(RECTANGLE(clamp16(x), clamp16(y), clamp16(width), clamp16(height)), *image, how);
}

void COMPOSITE_IMAGE::draw_row(IMAGE_BASE &target, int32_t first, int32_t x, int32_t y, int32_t width,
                               int32_t how)
{
    IMAGE *left = piece(first);
    IMAGE *middle = piece(first + 1);
    IMAGE *right = piece(first + 2);
    if (!left || !middle || !right)
        return;
    const int32_t l = left->get_width();
    const int32_t r = right->get_width();
    place(target, first, x, y, how);
    tile(target, first + 1, x + l, y, width - l - r, middle->get_height(), how);
    place(target, first + 2, x + width - r, y, how);
}

void COMPOSITE_IMAGE::render(IMAGE_BASE &target, const RECTANGLE &r, bool blend)
{
    const int32_t how = blend ? draw_modes::blend : draw_modes::copy;
    const int32_t x = r.left, y = r.top, w = r.width, h = r.height;
    switch (mode) {
    case box:
        draw_box(target, r, box_style, colour, opacity);
        break;
    case line: {
        const uint32_t style = line_style.get_value();
        if (style & (TEXT_ALIGN_FLAGS::centre_x | TEXT_ALIGN_FLAGS::left | TEXT_ALIGN_FLAGS::right)) {
            const int32_t at = (style & TEXT_ALIGN_FLAGS::centre_x) ? x + w / 2
                               : (style & TEXT_ALIGN_FLAGS::right)  ? x + w - 1
                                                                    : x;
            target.draw_line(RECTANGLE(clamp16(at), r.top, 1, r.height), colour, line_thickness, true);
        } else {
            const int32_t at = (style & TEXT_ALIGN_FLAGS::centre_y) ? y + h / 2
                               : (style & TEXT_ALIGN_FLAGS::bottom) ? y + h - 1
                                                                    : y;
            target.draw_line(RECTANGLE(r.left, clamp16(at), r.width, 1), colour, line_thickness, true);
        }
        break;
    }
    case single_picture:
        if (IMAGE *image = piece(0))
            target.draw_image(r.left, r.top, *image, how, alpha_of(opacity));
        break;
    case horizontal_bar:
        if (pictures.get_count() >= 3)
            draw_row(target, 0, x, y, w, how);
        break;
    case vertical_bar: {
        IMAGE *top = piece(0);
        IMAGE *middle = piece(1);
        IMAGE *bottom = piece(2);
        if (pictures.get_count() < 3 || !top || !middle || !bottom)
            break;
        const int32_t t = top->get_height();
        const int32_t b = bottom->get_height();
        place(target, 0, x, y, how);
        tile(target, 1, x, y + t, middle->get_width(), h - t - b, how);
        // One row above the end of the middle: the rectangle's last row is left alone.
        place(target, 2, x, y + h - b - 1, how);
        break;
    }
    case nine_pieces: {
        if (pictures.get_count() < 9)
            break;
        IMAGE *top_left = piece(0);
        IMAGE *middle_left = piece(3);
        IMAGE *middle_right = piece(5);
        IMAGE *bottom_left = piece(6);
        if (!top_left || !middle_left || !middle_right || !bottom_left)
            break;
        const int32_t t = top_left->get_height();
        const int32_t b = bottom_left->get_height();
        const int32_t lw = middle_left->get_width();
        const int32_t rw = middle_right->get_width();
        draw_row(target, 0, x, y, w, how);
        draw_row(target, 6, x, y + h - b, w, how);
        tile(target, 3, x, y + t, lw, h - t - b, how);
        tile(target, 4, x + lw, y + t, w - lw - rw, h - t - b, how);
        tile(target, 5, x + w - rw, y + t, rw, h - t - b, how);
        break;
    }
    default:
        break;
    }
}

void COMPOSITE_IMAGE::draw(IMAGE_BASE &target, const RECTANGLE &rectangle)
{
    if (rectangle.width <= 0 || rectangle.height <= 0)
        return;
    if (!cache) {
        render(target, rectangle, true);
        return;
    }
    if (cache->get_height() == 0) {
        cache->create(rectangle.width, rectangle.height, COLOUR(0u));
        render(*cache, RECTANGLE(0, 0, rectangle.width, rectangle.height), false);
    }
    target.draw_image(rectangle.left, rectangle.top, *cache, draw_modes::blend, alpha_of(opacity));
}

RECTANGLE COMPOSITE_IMAGE::natural_size() const
{
    if (mode == single_picture)
        if (const IMAGE *image = piece(0))
            return RECTANGLE(0, 0, image->get_width(), image->get_height());
    if (cache)
        return RECTANGLE(0, 0, cache->get_width(), cache->get_height());
    return RECTANGLE();
}

int16_t COMPOSITE_IMAGE::widest_piece() const
{
    int16_t widest = 0;
    for (int32_t i = 0; i < pictures.get_count(); ++i)
        if (const IMAGE *image = piece(i); image && image->get_width() > widest)
            widest = image->get_width();
    return widest;
}

int16_t COMPOSITE_IMAGE::tallest_piece() const
{
    int16_t tallest = 0;
    for (int32_t i = 0; i < pictures.get_count(); ++i)
        if (const IMAGE *image = piece(i); image && image->get_height() > tallest)
            tallest = image->get_height();
    return tallest;
}

int16_t COMPOSITE_IMAGE::preferred_width() const
{
    if (mode != horizontal_bar)
        return widest_piece();
    int32_t sum = 0;
    for (int32_t i = 0; i < pictures.get_count(); ++i)
        if (const IMAGE *image = piece(i))
            sum += image->get_width();
    return clamp16(sum);
}

int16_t COMPOSITE_IMAGE::preferred_height() const
{
    if (mode != vertical_bar)
        return tallest_piece();
    int32_t sum = 0;
    for (int32_t i = 0; i < pictures.get_count(); ++i)
        if (const IMAGE *image = piece(i))
            sum += image->get_height();
    return clamp16(sum);
}

void COMPOSITE_IMAGE::set_cached(bool on)
{
    if (on && !cache)
        cache = std::make_unique<IMAGE>();
    else if (!on)
        cache.reset();
}

bool COMPOSITE_IMAGE::has_cache() const
{
    return cache && cache->get_width() > 0;
}

void COMPOSITE_IMAGE::invalidate_cache()
{
    if (cache)
        cache->release();
}

void COMPOSITE_IMAGE::recolour(COLOUR new_colour, uint8_t threshold)
{
    invalidate_cache();
    for (int32_t i = 0; i < pictures.get_count(); ++i) {
        IMAGE **own = own_copies.get_element_address(i);
        if (!own)
            continue;
        if (!*own) {
            PICTURE_RESOURCE_IMP *shared = pictures.get(i);
            IMAGE *image = shared ? shared->get_image() : nullptr;
            if (!image)
                continue;
            *own = new IMAGE;
            (*own)->copy_region(*image, RECTANGLE(0, 0, image->get_width(), image->get_height()));
        }
        (*own)->colourise(new_colour, threshold);
    }
}

void COMPOSITE_IMAGE::set_property(uint32_t property, const TYPED_VALUE &value)
{
    switch (property) {
    case key_mode:
        mode = value.get_long();
        break;
    case key_style:
        box_style.set_value(value);
        break;
    case key_colour:
        colour = value.get_colour();
        break;
    case key_opacity:
        opacity = clamp_opacity(value.get_double());
        break;
    case key_line:
        line_style.set_value(value);
        break;
    default:
        break;
    }
    description.set_value(property, value);
    invalidate_cache();
}

void COMPOSITE_IMAGE::set_properties(const PROPERTY_LIST &list)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        set_property(list.key_at(i), list.value_at(i));
}

bool COMPOSITE_IMAGE::get_property(uint32_t property, TYPED_VALUE &value) const
{
    if (!description.has_property(property))
        return false;
    value = description.get_value(property);
    return true;
}

void COMPOSITE_IMAGE::set_borders(int16_t left, int16_t top, int16_t right, int16_t bottom)
{
    borders = std::make_unique<BORDERS>();
    borders->left = left;
    borders->right = right;
    borders->top = top;
    borders->bottom = bottom;
    borders->width = widest_piece();
    borders->height = tallest_piece();
}
