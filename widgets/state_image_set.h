// The four pictures of a skinned widget (normal, under the mouse, pressed, disabled),
// loaded lazily from the skin by one base name and kept in one process-wide list of sets
// so that a change of skin reloads them all.
#pragma once

#include "foundation/raw_string.h"
#include "foundation/rectangle_base.h"
#include "platform/colour.h"
#include "widgets/composite_image.h"

#include <cstdint>

class IMAGE_BASE;
class TYPED_VALUE;

class STATE_IMAGE_SET
{
public:
    // The images are the pictures name, name + "_over" (with use_over), name + "_clicked"
    // and name + "_disabled".
    STATE_IMAGE_SET(const RAW_STRING &name, bool use_over, bool fixed_width, bool fixed_height);
    // A set drawn without pictures: each state a box of its style in opaque black at
    // opacity 1.
    STATE_IMAGE_SET(uint32_t normal_style, uint32_t clicked_style, uint32_t disabled_style, uint32_t over_style);
    STATE_IMAGE_SET(const STATE_IMAGE_SET &) = delete;
    STATE_IMAGE_SET &operator=(const STATE_IMAGE_SET &) = delete;
    ~STATE_IMAGE_SET();

    // Loads every image still in mode 0 (disabled, normal, clicked, then over), recolouring
    // each when a threshold is set; a set without a name is loaded at once.
    void ensure_loaded();
    void unload();
    bool is_loaded() const { return loaded; }

    // Disabled wins over pressed, pressed over the mouse; the over image only with use over.
    COMPOSITE_IMAGE &image_for(uint32_t widget_flags);
    void draw(IMAGE_BASE &image, const RECTANGLE &rectangle, uint32_t widget_flags);
    int16_t get_width(uint32_t widget_flags);
    int16_t get_height(uint32_t widget_flags);
    // The preferred size of the image the flags choose.
    int16_t preferred_width(uint32_t widget_flags);
    int16_t preferred_height(uint32_t widget_flags);
    // Asks the state's image, then the normal image.
    bool get_image_property(uint32_t widget_flags, uint32_t key, TYPED_VALUE &value);
    // The state image's 'brdl', 'brdr', 'brdt' and 'brdb' and its largest piece, measured on
    // first use and held until the image is unloaded.
    const COMPOSITE_IMAGE::BORDERS &get_borders(uint32_t widget_flags);
    // False without a fixed width or height; else the fixed sides from the borders.
    bool get_preferred_size(RECTANGLE &rectangle, uint32_t widget_flags);
    // Inwards shrinks the rectangle by the borders, else grows it; fixed sides first take
    // the preferred size.
    void get_client_rectangle(RECTANGLE &rectangle, uint32_t widget_flags, bool inwards);
    void set_caching(bool on);

    // True for the keys a widget passes on to its set.
    static bool is_state_image_property(uint32_t key);
    // True when the key is the set's; changed tells whether the look changed.
    bool set_property(uint32_t key, const TYPED_VALUE &value, bool &changed);
    bool get_property(uint32_t key, TYPED_VALUE &value);

    const RAW_STRING &get_name() const { return name; }

private:
    COMPOSITE_IMAGE &normal_image() { return images[normal]; }

    enum STATE : int32_t
    {
        normal,
        over,
        clicked,
        disabled,
        state_count
    };

    RAW_STRING name;
    bool use_over;
    bool fixed_width;
    bool fixed_height;
    COMPOSITE_IMAGE images[state_count];
    COLOUR recolour_colour{0xFF000000u};
    uint8_t recolour_threshold = 0;
    bool loaded = false;

    STATE_IMAGE_SET *next = nullptr;
    STATE_IMAGE_SET *previous = nullptr;
    friend void reload_all_state_images();
    friend void unload_all_state_images();
};

// After a skin is loaded: every set of the list unloaded, then loaded again in list order.
void reload_all_state_images();
// At the end of the run.
void unload_all_state_images();
