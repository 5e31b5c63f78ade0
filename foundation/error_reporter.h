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

    // Does the work on the calling thread with its reports (errors included) kept here
    // rather than shown. An error ends the work where it is reported, unwound to here as it
    // would be to the program's entry, and never the program from this thread: false then,
    // the error kept last, for report_all to end the program with where the game's thread
    // comes to it.
    bool gather(void (*work)(void *context), void *context);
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
