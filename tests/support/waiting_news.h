// A news kind of the tests' own, made through the registry's test maker for a type id no
// listed kind has: its stored data is one subject byte (and, from news version 21 on, a
// second byte); it counts its rechecks and takes answer 1 when its time runs out.
#pragma once

#include "foundation/data_stream.h"
#include "foundation/raw_string.h"
#include "news/news_item.h"
#include "news/news_kinds.h"

#include <cstdint>

class WAITING_NEWS : public NEWS_ITEM
{
public:
    static constexpr uint16_t type = 990;
    static constexpr uint8_t default_answer = 1;

    explicit WAITING_NEWS(uint8_t status = no_response, uint8_t window = 0, uint8_t subject = 0)
        : subject(subject)
    {
        set_status(status);
        set_response_window(window);
    }

    uint16_t type_id() const override { return type; }
    uint8_t category() const override { return category_messages; }
    bool write_kind_data(DATA_STREAM &stream) const override
    {
        return stream.write_char(subject) && stream.write_char(extra);
    }
    bool read_kind_data(DATA_STREAM &stream) override
    {
        version_read = news_stream_version;
        if (!stream.read_char(subject))
            return false;
        extra = 0;
        return news_stream_version < 21 || stream.read_char(extra);
    }
    bool build_text(const PERSON *viewer, RAW_STRING &output, int32_t part) const override
    {
        // The headline carries a link to strip.
        output = RAW_STRING(part == 0 ? "Headline \x01t7\x02Town\x01" : "The body");
        return true;
    }
    void recheck(HUMAN_NON_PLAYER *human) override { ++rechecks; }
    DATABASE_RECORD *related_record() const override { return related; }
    bool mark_handled(HUMAN_NON_PLAYER *human) override
    {
        set_status(default_answer);
        ++handled;
        return true;
    }

    static NEWS_ITEM *make(uint16_t type_id) { return type_id == type ? new WAITING_NEWS : nullptr; }
    // Registered for the life of a test.
    struct MAKER_SCOPE
    {
        MAKER_SCOPE() { set_test_news_kind_maker(make); }
        ~MAKER_SCOPE() { set_test_news_kind_maker(nullptr); }
    };

    uint8_t subject = 0;
    uint8_t extra = 7;
    int32_t rechecks = 0;
    int32_t handled = 0;
    uint16_t version_read = 0;
    // What the question is about; not stored.
    DATABASE_RECORD *related = nullptr;
};
