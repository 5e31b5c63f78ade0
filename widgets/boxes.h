// Containers that frame a group of children: the plain group box, the plain box that
// draws a skin look behind its children, and the titled box whose title sits in the top
// edge of an etched frame and whose title links can be clicked.
#pragma once

#include "foundation/class_info.h"
#include "widgets/clickable_text.h"
#include "widgets/container.h"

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

    // The look "boxes/plain" until 'aprn' names another; 'file' names the panel layout
    // that fills the box.
    PLAIN_BOX();
    ~PLAIN_BOX() override;

    void draw(IMAGE_BASE &image) override;
    // Inside the look's borders.
    void get_client_rectangle(RECTANGLE &out) const override;
    void set_client_rectangle(const RECTANGLE &rectangle) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    STATE_IMAGE_SET &get_look() const { return *look; }

private:
    std::unique_ptr<STATE_IMAGE_SET> look;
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
    const HOT_SPOT *get_hot_spot() const { return hot_spot; }

private:
    bool send_title_event(uint32_t key);
    // The frame inside the borders, and the patch the title is drawn in across its top.
    void get_title_frame(RECTANGLE &frame, RECTANGLE &patch) const;

    CLICKABLE_TEXT title;
    const HOT_SPOT *hot_spot = nullptr;
};
