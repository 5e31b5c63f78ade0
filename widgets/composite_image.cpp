#include "widgets/composite_image.h"

#include "foundation/raw_string.h"
#include "foundation/typed_value.h"
#include "platform/image.h"
#include "screen_framework/resource_proxy.h"
#include "screen_framework/resources.h"

namespace {

constexpr uint32_t key_mode = 0x696D6F64u;    // 'imod'
constexpr uint32_t key_style = 0x62737479u;   // 'bsty'
constexpr uint32_t key_colour = 0x62636F6Cu;  // 'bcol'
constexpr uint32_t key_opacity = 0x6274726Eu; // 'btrn'
constexpr uint32_t key_line = 0x6C737479u;    // 'lsty'

uint8_t alpha_of(double opacity)
{
    if (opacity == 1.0)
        return 255;
    if (!(opacity > 0.0))
        return 0;
    return opacity > 1.0 ? 255 : static_cast<uint8_t>(opacity * 255.0);
}

} // namespace

COMPOSITE_IMAGE::COMPOSITE_IMAGE() = default;

COMPOSITE_IMAGE::~COMPOSITE_IMAGE()
{
    release_piece();
}

void COMPOSITE_IMAGE::release_piece()
{
    own_copy.reset();
    if (picture)
        picture->release();
    picture = nullptr;
}

IMAGE *COMPOSITE_IMAGE::piece_image() const
{
    if (own_copy)
        return own_copy.get();
    return picture ? picture->get_image() : nullptr;
}

void COMPOSITE_IMAGE::load(const RAW_STRING &name)
{
    release_piece();
    invalidate_cache();
    if (PICTURE_RESOURCE_IMP *found = get_picture(name, -1, -1, 0)) {
        picture = found;
        mode = single_picture;
    }
}

void COMPOSITE_IMAGE::clear()
{
    release_piece();
    invalidate_cache();
    borders.reset();
    mode = nothing;
}

void COMPOSITE_IMAGE::set_box(const BOX_STYLE_FLAGS &style, COLOUR new_colour, double new_opacity)
{
    box_style = style;
    colour = new_colour;
    opacity = new_opacity;
    if (mode == nothing)
        mode = box;
    invalidate_cache();
}

void COMPOSITE_IMAGE::render(IMAGE_BASE &target, const RECTANGLE &r, bool blend)
{
    switch (mode) {
    case box:
        draw_box(target, r, box_style, colour, opacity);
        break;
    case single_picture:
        if (IMAGE *piece = piece_image()) {
            if (blend)
                target.draw_image(r.left, r.top, *piece, draw_modes::blend, alpha_of(opacity));
            else
                target.copy_image(r.left, r.top, *piece);
        }
        break;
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
        if (const IMAGE *piece = piece_image())
            return RECTANGLE(0, 0, piece->get_width(), piece->get_height());
    if (cache)
        return RECTANGLE(0, 0, cache->get_width(), cache->get_height());
    return RECTANGLE();
}

int16_t COMPOSITE_IMAGE::widest_piece() const
{
    const IMAGE *piece = piece_image();
    return piece ? piece->get_width() : 0;
}

int16_t COMPOSITE_IMAGE::tallest_piece() const
{
    const IMAGE *piece = piece_image();
    return piece ? piece->get_height() : 0;
}

void COMPOSITE_IMAGE::set_cached(bool on)
{
    if (on && !cache)
        cache = std::make_unique<IMAGE>();
    else if (!on)
        cache.reset();
}

void COMPOSITE_IMAGE::invalidate_cache()
{
    if (cache)
        cache->release();
}

void COMPOSITE_IMAGE::recolour(COLOUR new_colour, uint8_t threshold)
{
    invalidate_cache();
    if (!own_copy && picture && picture->get_image()) {
        IMAGE *shared = picture->get_image();
        own_copy = std::make_unique<IMAGE>();
        own_copy->copy_region(*shared, RECTANGLE(0, 0, shared->get_width(), shared->get_height()));
    }
    if (own_copy)
        own_copy->colourise(new_colour, threshold);
}

void COMPOSITE_IMAGE::set_property(uint32_t key, const TYPED_VALUE &value)
{
    switch (key) {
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
        opacity = value.get_double();
        break;
    case key_line:
        line_style.set_value(value);
        break;
    default:
        break;
    }
    description.set_value(key, value);
    invalidate_cache();
}

void COMPOSITE_IMAGE::set_properties(const PROPERTY_LIST &list)
{
    for (int32_t i = 0; i < list.get_count(); ++i)
        set_property(list.key_at(i), list.value_at(i));
}

bool COMPOSITE_IMAGE::get_property(uint32_t key, TYPED_VALUE &value) const
{
    if (!description.has_property(key))
        return false;
    value = description.get_value(key);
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
