// A plain box with a frame. The skin's "boxes/bordered" pictures draw the frame, unless
// its description says 'dbwc': then the box takes the plain-box look and draws a two-tone
// outline itself, its children lying 4 pixels further in.
#pragma once

#include "foundation/class_info.h"
#include "widgets/boxes.h"

#include <cstdint>

class BORDERED_BOX : public PLAIN_BOX
{
public:
    static constexpr uint32_t class_code = 0x62626F78u;  // 'bbox'
    static constexpr uint32_t coded_key = 0x64627763u;   // 'dbwc'
    static constexpr int16_t coded_inset = 4;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(BORDERED_BOX::class_code, widget_category, "BORDERED_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 'init' reads 'dbwc' from the look in use, then is handled as any box's, so the box
    // and its children are initialised.
    bool handle_event(uint32_t type, EVENT &event) override;
    void get_client_rectangle(RECTANGLE &out) const override;
    void set_client_rectangle(const RECTANGLE &rectangle) override;
    void draw(IMAGE_BASE &image) override;
    // The plain-box look with a coded border, else "boxes/bordered".
    STATE_IMAGE_SET &default_look() const override;
    // A dark outline 2 pixels inside the client area and a light one a pixel right of and
    // below it.
    virtual void draw_coded_border(IMAGE_BASE &image);

    bool has_coded_border() const { return coded_border; }

    static STATE_IMAGE_SET &get_bordered_look();

private:
    bool coded_border = false;
};
