// The one error reporter. A warning writes a line titled "Warning" to the game's log
// and returns; an error shows a box titled "Error" and never returns.
#pragma once

#include <cstdint>

class RAW_STRING;

void report_error(bool warning, const char *text, int16_t code);
[[noreturn]] void report_fatal_error(const char *text, int16_t code);
void report_error_string(bool warning, const RAW_STRING &text, int16_t code);

// The reports of a unit of work played off the game's thread, kept in the order they were
// made, so that the game's thread reports them where the unit's work stands in its order:
// the same texts in the same order whichever thread did the work.
class GATHERED_REPORTS
{
public:
    GATHERED_REPORTS();
    ~GATHERED_REPORTS();
    GATHERED_REPORTS(const GATHERED_REPORTS &) = delete;
    GATHERED_REPORTS &operator=(const GATHERED_REPORTS &) = delete;

    // While this is set on the calling thread, its reports (errors included) are kept
    // here rather than shown. Null shows them again.
    static void gather_on_this_thread(GATHERED_REPORTS *reports);
    // Reports every kept one as it was made, in order, and forgets them.
    void report_all();
    bool is_empty() const;

private:
    friend void report_error_string(bool warning, const RAW_STRING &text, int16_t code);
    void keep(bool warning, const RAW_STRING &text, int16_t code);
    struct ENTRY;
    ENTRY *first = nullptr;
    ENTRY *last = nullptr;
};
