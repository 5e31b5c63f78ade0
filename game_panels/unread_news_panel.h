// The small panel of the global panels that tells the manager how much news waits for
// him: it follows the manager record the current screen publishes as 'mngr' and shows
// itself only while he has unread news or news waiting for his answer. Its layout is the
// panel "unread news", whose 'news' widget takes the text.
#pragma once

#include "foundation/class_info.h"
#include "widgets/container.h"

#include <cstdint>

class UNREAD_NEWS_PANEL : public CONTAINER
{
public:
    static constexpr uint32_t class_code = 0x75726E70u; // 'urnp'
    static constexpr uint32_t news_id = 0x6E657773u;    // 'news'

    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(UNREAD_NEWS_PANEL::class_code, widget_category, "UNREAD_NEWS_PANEL") {}
        PERSISTENT *create() const override;
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info();
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    // Registered for the update broadcast.
    UNREAD_NEWS_PANEL();

    // 'init' hides the panel first; 'updg' updates it.
    bool handle_event(uint32_t type, EVENT &event) override;
    // 'file' is always "unread news".
    bool get_property(uint32_t key, TYPED_VALUE &value) const override;

private:
    void update(const EVENT &event);

    WIDGET *news_text = nullptr;
    bool looked_up = false;
};
