// The layer that menus and dialogs open on: a container over the whole of its parent that
// takes every click outside its children, so nothing below it receives input while it is
// open. It can dim what lies below and turns its clicks into events of its own.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>
#include <memory>

class MODAL_SHEET : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x6D736874u;             // 'msht'
    static constexpr uint32_t double_click_event_key = 0x64636C65u; // 'dcle'
    static constexpr uint32_t mouse_up_event_key = 0x6D737565u;     // 'msue'
    static constexpr uint32_t dark_key = 0x6461726Bu;               // 'dark'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(MODAL_SHEET::class_code, widget_category, "MODAL_SHEET") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Mouse-sensitive and dark.
    MODAL_SHEET();
    ~MODAL_SHEET() override;

    // 'layo' takes the parent's rectangle; clicks, double clicks and releases on the sheet
    // itself send its events; moves and the wheel stop here.
    bool handle_event(uint32_t type, EVENT &event) override;
    // Dark: what lies below shows at half its brightness.
    void draw(IMAGE_BASE &image) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    bool is_dark() const { return dark != 0; }

private:
    bool send(const std::unique_ptr<EVENT> &stored, const EVENT &incoming);

    std::unique_ptr<EVENT> click_event;
    std::unique_ptr<EVENT> double_click_event;
    std::unique_ptr<EVENT> mouse_up_event;
    uint8_t dark = 1;
};
