// Widgets and attachments for the toolkit's tests: each keeps a copy of every event
// offered to it, takes the types it is told to take, and (the widgets) fills its
// rectangle with its colour when drawn.
#pragma once

#include "foundation/class_info.h"
#include "platform/colour.h"
#include "platform/image_base.h"
#include "widgets/attachment.h"
#include "widgets/container.h"
#include "widgets/event.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// What a recorder saw: each event as it was when offered, and who was offered it.
struct OFFERED_EVENT
{
    const void *receiver;
    EVENT event;
};

inline std::vector<OFFERED_EVENT> &offered_log()
{
    static std::vector<OFFERED_EVENT> log;
    return log;
}

template <class BASE, uint32_t CODE> class RECORDING : public BASE
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO() : PERSISTANT_CLASS_INFO(CODE, widget_category, "RECORDING") {}
        PERSISTENT *create() const override { return new RECORDING; }
    };
    static const PERSISTANT_CLASS_INFO &get_static_class_info()
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }
    const PERSISTANT_CLASS_INFO &get_class_info() const override { return get_static_class_info(); }

    bool handle_event(uint32_t type, EVENT &event) override
    {
        seen.push_back(event);
        offered_log().push_back({this, event});
        if (takes.count(type))
            return true;
        return BASE::handle_event(type, event);
    }
    void draw(IMAGE_BASE &image) override
    {
        ++draws;
        image.fill_rectangle(this->get_rectangle(), colour, 255);
    }

    int count(uint32_t type) const
    {
        int n = 0;
        for (const EVENT &e : seen)
            n += e.get_type() == type;
        return n;
    }
    // The last event of the type offered, or null.
    const EVENT *last(uint32_t type) const
    {
        for (auto i = seen.rbegin(); i != seen.rend(); ++i)
            if (i->get_type() == type)
                return &*i;
        return nullptr;
    }
    // The types offered, in order, as their four characters, leaving out those of the list.
    std::vector<std::string> types(const std::set<uint32_t> &left_out = {}) const
    {
        std::vector<std::string> out;
        for (const EVENT &e : seen) {
            const uint32_t type = e.get_type();
            if (!left_out.count(type))
                out.push_back({char(type >> 24), char(type >> 16), char(type >> 8), char(type)});
        }
        return out;
    }

    std::vector<EVENT> seen;
    std::set<uint32_t> takes;
    COLOUR colour{0xFF808080u};
    int draws = 0;
};

using RECORDING_WIDGET = RECORDING<WIDGET, 0x74776964u>;       // 'twid'
using RECORDING_CONTAINER = RECORDING<CONTAINER, 0x74636E74u>; // 'tcnt'

class RECORDING_ATTACHMENT : public ATTACHMENT
{
public:
    class CLASS_INFO : public PERSISTANT_CLASS_INFO
    {
    public:
        CLASS_INFO()
            : PERSISTANT_CLASS_INFO(0x74617463u, attachment_category, "RECORDING_ATTACHMENT") {} // 'tatc'
        PERSISTENT *create() const override { return new RECORDING_ATTACHMENT; }
    };
    const PERSISTANT_CLASS_INFO &get_class_info() const override
    {
        static const CLASS_INFO *info = new CLASS_INFO;
        return *info;
    }

    explicit RECORDING_ATTACHMENT(bool takes_all = false) : takes_all(takes_all) {}

    bool handle_event(uint32_t type, EVENT &event) override
    {
        seen.push_back(event);
        offered_log().push_back({this, event});
        return takes_all;
    }

    std::vector<EVENT> seen;
    bool takes_all;
};
