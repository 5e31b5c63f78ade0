// A labelled button that stands for one game object: its label is a text template filled
// from the object, and its click and its context menu are the object's link. It looks like
// a link inside text: a left-aligned single line in the skin's "embeddable" look.
#pragma once

#include "foundation/event_codes.h"
#include "foundation/raw_string.h"
#include "widgets/composite_button.h"

#include <cstdint>
#include <memory>

class EVENT;
class MENU_ITEM_SOURCE;
class STRING_CLIENT;

class EMBEDDABLE_BUTTON : public LABELLED_BUTTON
{
public:
    static constexpr uint32_t object_key = 0x6F626A74u;     // 'objt'
    static constexpr uint32_t format_key = 0x666D6174u;     // 'fmat'
    static constexpr uint32_t link_event_key = event_codes::context_menu_key;

    // No object, an empty format, no link event; answers the screen's context requests.
    EMBEDDABLE_BUTTON();
    ~EMBEDDABLE_BUTTON() override;

    STATE_IMAGE_SET &get_default_state_images() const override;
    // 'cntx' passes the menu to be filled on to the link; 'init' builds the link, then
    // the text.
    bool handle_event(uint32_t type, EVENT &event) override;
    bool set_property(uint32_t key, const TYPED_VALUE &value) override;
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

    // The menu source travels as 'itms' in the link event, which is then sent.
    virtual void set_items(MENU_ITEM_SOURCE *items);

    void set_object(const STRING_CLIENT *new_object, const RAW_STRING &new_format);
    // Both wait until the button is initialised.
    void update_text();
    void update_link();

    const STRING_CLIENT *get_object() const { return object; }
    const RAW_STRING &get_format() const { return format; }
    const EVENT *get_link_event() const { return link_event.get(); }

private:
    const STRING_CLIENT *object = nullptr;
    RAW_STRING format;
    std::unique_ptr<EVENT> link_event;
};
