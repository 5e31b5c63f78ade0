#include "foundation/error_reporter.h"

#include "foundation/raw_string.h"
#include "platform/program_entry.h"

void report_error(bool warning, const char *text, int16_t code)
{
    report_error_string(warning, RAW_STRING(text ? text : ""), code);
}

void report_fatal_error(const char *text, int16_t code)
{
    report_error(false, text, code);
    raise_error_exit();
}

namespace {

thread_local GATHERED_REPORTS *gathering = nullptr;

} // namespace

struct GATHERED_REPORTS::ENTRY
{
    bool warning;
    RAW_STRING text;
    int16_t code;
    ENTRY *next;
};

GATHERED_REPORTS::GATHERED_REPORTS() = default;

GATHERED_REPORTS::~GATHERED_REPORTS()
{
    while (first) {
        ENTRY *next = first->next;
        delete first;
        first = next;
    }
}

bool GATHERED_REPORTS::gather(void (*work)(void *context), void *context)
{
    GATHERED_REPORTS *const outer = gathering;
    gathering = this;
    bool finished = true;
    try {
        work(context);
    } catch (const ERROR_EXIT &) {
        finished = false;
    }
    gathering = outer;
    return finished;
}

bool GATHERED_REPORTS::is_empty() const
{
    return first == nullptr;
}

void GATHERED_REPORTS::keep(bool warning, const RAW_STRING &text, int16_t code)
{
    auto *entry = new ENTRY{warning, text, code, nullptr};
    if (last)
        last->next = entry;
    else
        first = entry;
    last = entry;
}

void GATHERED_REPORTS::report_all()
{
    ENTRY *entry = first;
    first = last = nullptr;
    while (entry) {
        ENTRY *next = entry->next;
        const bool warning = entry->warning;
        const RAW_STRING text(entry->text);
        const int16_t code = entry->code;
        delete entry;
        entry = next;
        if (!warning) {
            // An error ends the program: what is left is dropped with it.
            while (entry) {
                next = entry->next;
                delete entry;
                entry = next;
            }
        }
        report_error_string(warning, text, code);
    }
}

void report_error_string(bool warning, const RAW_STRING &text, int16_t code)
{
    if (gathering) {
        gathering->keep(warning, text, code);
        // The work that failed stops here whatever thread it is on; ending the program from
        // a thread of its own would leave the game's thread running on.
        if (!warning)
            throw ERROR_EXIT{};
        return;
    }
    // A key the language table lacks shows as it is.
    RAW_STRING title;
    title.translate(warning ? "Warning" : "Error", 0);
    RAW_STRING body(text);
    if (code != 0) {
        RAW_STRING suffix;
        suffix.format(" 0x%04X", static_cast<uint32_t>(static_cast<int32_t>(code)));
        title.append(suffix);
        body = title;
        body.append_text(": ");
        body.append(text);
    }
    // A warning is the program's own business: the operation goes on, and whatever the
    // person asked for that failed tells him so in its own words. It goes to the log. An
    // error ends the game, so the person is shown why before it does (the box is logged
    // too).
    if (warning) {
        write_to_log(title, body);
        return;
    }
    beep();
    show_message_box(title, body);
    raise_error_exit();
}
