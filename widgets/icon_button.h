// Two small skinned buttons. A labelled button with an icon draws a second look, the icon,
// at the right end of its label area, and keeps its text clear of it; the kinds built on
// it name the icon. An icon button shows a picture file, centred, on the "icon" frame.
#pragma once

#include "foundation/class_info.h"
#include "foundation/string.h"
#include "widgets/composite_button.h"

#include <cstdint>

class PICTURE_RESOURCE_IMP;
class STATE_IMAGE_SET;

class LABELLED_BUTTON_WITH_ICON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t icon_shown_key = 0x6963656Eu;   // 'icen'
    static constexpr uint32_t icon_spacing_key = 0x69637370u; // 'icsp'

    LABELLED_BUTTON_WITH_ICON() = default;

    // With the icon shown, the spacing and the icon's width are added.
    int16_t get_preferred_width() const override;
    // The look and the label, then the icon when it is shown.
    void draw(IMAGE_BASE &image) override;
    // With the icon shown, narrowed by the spacing and the icon's width.
    void get_label_rectangle(RECTANGLE &out) const override;
    // At the right end of the whole label area, centred down it, in the button's state.
    virtual void draw_icon(IMAGE_BASE &image);
    // The icon's look, shared by the buttons of the kind.
    virtual STATE_IMAGE_SET &get_icon_look() const = 0;

    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    bool is_icon_shown() const { return icon_shown; }
    int16_t get_icon_width() const;
    int16_t get_icon_height() const;

private:
    bool icon_shown = true;
    int32_t icon_spacing = 4;
};

class ICON_BUTTON : public COMPOSITE_BUTTON
{
public:
    static constexpr uint32_t class_code = 0x6962746Eu; // 'ibtn'
    static constexpr uint32_t file_key = 0x66696C65u;   // 'file'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(ICON_BUTTON::class_code, widget_category, "ICON_BUTTON") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // 32 by 32 until the picture says otherwise.
    ICON_BUTTON();
    ~ICON_BUTTON() override;

    // "icon": no rollover, neither side fixed.
    STATE_IMAGE_SET &get_default_state_images() const override;
    // The picture's size, or 32 without one.
    int16_t get_preferred_width() const override;
    int16_t get_preferred_height() const override;
    // The frame, then the picture centred on it.
    void draw(IMAGE_BASE &image) override;
    // 'file': another name lets the picture go, to be loaded by the new name when next
    // needed.
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;

    const STRING &get_file_name() const { return file_name; }
    // The picture loaded, when there is one by the name.
    PICTURE_RESOURCE_IMP *get_picture() const;

private:
    mutable PICTURE_RESOURCE_IMP *picture = nullptr;
    STRING file_name;
};
