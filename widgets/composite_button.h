// Buttons with a skinned look: a composite button draws the image of its state image set
// that its flags choose; a labelled button adds a text drawn inside that image's borders
// and prefers the size of its text. Each concrete class names the shared set of its class;
// a state-image property set on one button gives that button a set of its own.
#pragma once

#include "foundation/multi_line_string.h"
#include "widgets/basic_button.h"

#include <cstdint>
#include <memory>

class STATE_IMAGE_SET;

class COMPOSITE_BUTTON : public BASIC_BUTTON
{
public:
    COMPOSITE_BUTTON();
    ~COMPOSITE_BUTTON() override;

    // The shared set of the concrete class.
    virtual STATE_IMAGE_SET &get_default_state_images() const = 0;
    // The own set when there is one, else the class's; loaded.
    STATE_IMAGE_SET &get_state_images() const;

    // 'new ' takes the set's fixed size.
    bool handle_event(uint32_t type, EVENT &event) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

protected:
    void apply_fixed_size();

private:
    std::unique_ptr<STATE_IMAGE_SET> own_images;
};

class LABELLED_BUTTON : public COMPOSITE_BUTTON
{
public:
    // Centred both ways, in the skin's control style.
    LABELLED_BUTTON();

    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;
    void draw(IMAGE_BASE &image) override;
    // Inside the borders of the image the flags choose.
    virtual void get_label_rectangle(RECTANGLE &out) const;
    // Clipped to the label rectangle; the image's clip is put back afterwards.
    virtual void draw_label(IMAGE_BASE &image);
    // The normal image's borders around the text on one line.
    int16_t get_preferred_width() const override;
    int16_t get_preferred_height() const override;

    MULTI_LINE_STRING &get_label() { return label; }

private:
    mutable MULTI_LINE_STRING label;
};
