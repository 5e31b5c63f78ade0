// The window's backdrop: the current screen's background picture, loaded at the widget's
// size and tinted once with the skin's background colour, or that colour alone when the
// skin uses no pictures. It follows the screen's 'back' through the update broadcast.
#pragma once

#include "foundation/class_info.h"
#include "foundation/raw_string.h"
#include "widgets/widget.h"

#include <cstdint>

class PICTURE_RESOURCE_IMP;

class BACKGROUND : public WIDGET
{
public:
    static constexpr uint32_t class_code = 0x62676E64u;  // 'bgnd'
    static constexpr uint32_t file_key = 0x66696C65u;    // 'file'
    static constexpr uint32_t trigger_key = 0x70707272u; // 'pprr'
    static constexpr uint32_t back_key = 0x6261636Bu;    // 'back'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(BACKGROUND::class_code, widget_category, "BACKGROUND") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    BACKGROUND();
    ~BACKGROUND() override;

    // 'updg' naming 'allg' or the trigger key takes the screen's 'back' as the file.
    bool handle_event(uint32_t type, EVENT &event) override;
    // A new size loads the picture again at the next drawing; a move does not.
    void set_rectangle(const RECTANGLE &rectangle) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    PICTURE_RESOURCE_IMP *get_picture_held() const { return picture; }

private:
    void reload_picture();

    RAW_STRING file;
    PICTURE_RESOURCE_IMP *picture = nullptr;
    bool reload = true;
    uint32_t trigger = back_key;
};
