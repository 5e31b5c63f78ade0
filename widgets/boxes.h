// Containers that frame a group of children: the plain group box, the plain box that
// draws a skin look behind its children, the titled box whose title sits in the top edge
// of an etched frame and whose title links can be clicked, the collapsable box that folds
// down to its title, and the subsection box that indents its children under a title.
#pragma once

#include "foundation/class_info.h"
#include "foundation/string.h"
#include "foundation/text_align_flags.h"
#include "widgets/clickable_text.h"
#include "widgets/container.h"
#include "widgets/font_spec.h"

#include <cstdint>
#include <memory>

class STATE_IMAGE_SET;

class GROUP_BOX : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x67626F78u; // 'gbox'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(GROUP_BOX::class_code, widget_category, "GROUP_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }
};

class PLAIN_BOX : public GROUP_BOX
{
public:
    static constexpr uint32_t class_code = 0x70626F78u; // 'pbox'
    static constexpr uint32_t file_key = 0x66696C65u;   // 'file'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(PLAIN_BOX::class_code, widget_category, "PLAIN_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // The skin's plain-box look until a look key gives the box a look of its own; 'file'
    // names the panel layout that fills the box.
    PLAIN_BOX();
    ~PLAIN_BOX() override;

    // The skin's "boxes/plain", shared by every box without a look of its own.
    virtual STATE_IMAGE_SET &default_look() const;

    void draw(IMAGE_BASE &image) override;
    // Inside the look's borders.
    void get_client_rectangle(RECTANGLE &out) const override;
    void set_client_rectangle(const RECTANGLE &rectangle) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The own look when there is one, else the default; loaded.
    STATE_IMAGE_SET &get_look() const;
    bool has_own_look() const { return own_look != nullptr; }

private:
    std::unique_ptr<STATE_IMAGE_SET> own_look;
};

class TITLED_BOX : public PLAIN_BOX
{
public:
    static constexpr uint32_t class_code = 0x74626F78u; // 'tbox'
    static constexpr uint32_t title_key = 0x7469746Cu;  // 'titl'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(TITLED_BOX::class_code, widget_category, "TITLED_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // A one-line, left-aligned title in the skin's small title style, coloured in the
    // skin's selection colour.
    TITLED_BOX();

    bool handle_event(uint32_t type, EVENT &event) override;
    void draw(IMAGE_BASE &image) override;
    // The plain box's client area less the frame and the title.
    void get_client_rectangle(RECTANGLE &out) const override;
    void set_client_rectangle(const RECTANGLE &rectangle) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    virtual bool click_title(EVENT &event);
    virtual bool double_click_title(EVENT &event);
    virtual bool context_title(EVENT &event);
    virtual bool track_title(EVENT &event);

    CLICKABLE_TEXT &get_title() { return title; }
    // Whether the title is wider than the frame lets it be, and ends in an ellipsis.
    bool is_title_shortened() const;
    const HOT_SPOT *get_hot_spot() const { return hot_spot; }

private:
    bool send_title_event(uint32_t key);
    // The frame inside the borders, and the patch the title is drawn in across its top.
    void get_title_frame(RECTANGLE &frame, RECTANGLE &patch) const;
    // Where the title's words go inside its patch.
    static RECTANGLE get_title_box(const RECTANGLE &patch);

    CLICKABLE_TEXT title;
    const HOT_SPOT *hot_spot = nullptr;
};

class COLLAPSABLE_BOX : public TITLED_BOX
{
public:
    static constexpr uint32_t class_code = 0x6C626F78u;       // 'lbox'
    static constexpr uint32_t collapsed_key = 0x636F6C61u;    // 'cola'
    static constexpr uint32_t open_event_key = 0x6F706E65u;   // 'opne'
    static constexpr uint32_t close_event_key = 0x636C7365u;  // 'clse'
    static constexpr uint32_t opened_type = 0x6974736Cu;      // 'itsl'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(COLLAPSABLE_BOX::class_code, widget_category, "COLLAPSABLE_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Unfolded, with an 'itsl' open event and no close event.
    COLLAPSABLE_BOX();
    ~COLLAPSABLE_BOX() override;

    bool handle_event(uint32_t type, EVENT &event) override;
    // Folded, the children are kept but neither laid out nor drawn.
    void draw_tree(IMAGE_BASE &image) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // At the top right inside the borders, the size of the toggle picture of the state.
    RECTANGLE get_toggle_rectangle() const;
    bool is_collapsed() const { return collapsed; }

private:
    bool click(uint32_t type, EVENT &event);

    bool collapsed = false;
    bool over_toggle = false;
    std::unique_ptr<EVENT> open_event;
    std::unique_ptr<EVENT> close_event;
};

class SUBSECTION_BOX : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x75626F78u; // 'ubox'
    static constexpr uint32_t title_key = 0x7469746Cu;  // 'titl'
    // The children's indent from the left.
    static constexpr int16_t indent = 20;

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(SUBSECTION_BOX::class_code, widget_category, "SUBSECTION_BOX") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // No title, left-aligned in the skin's small title style, coloured yellow.
    SUBSECTION_BOX();

    // Below the title by its size and 4 pixels, indented.
    void get_client_rectangle(RECTANGLE &out) const override;
    void set_client_rectangle(const RECTANGLE &rectangle) override;
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    const STRING &get_title() const { return title; }
    FONT_SPEC &get_title_font() { return title_font; }

private:
    STRING title;
    FONT_SPEC title_font;
    TEXT_ALIGN_FLAGS title_alignment{TEXT_ALIGN_FLAGS::left};
};
