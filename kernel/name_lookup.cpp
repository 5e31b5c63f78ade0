/*
 * Resolves a host name to a dotted address without holding up the caller. The first get_address
 * settles an empty, reserved or already dotted name on the spot and hands any other to a detached
 * thread, which fills a shared ANSWER. Later calls only look at that ANSWER, so is_finished stays
 * false until get_address has been called and an answer is in.
 */
#include "kernel/name_lookup.h"

#include "kernel/socket.h"
#include "platform/host/host_socket.h"

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

// Written by the worker only, then published by the finished flag; the worker keeps its
// own share, so a look-up dropped before its worker ends leaves it nothing dangling.
struct NAME_LOOKUP::ANSWER
{
    std::atomic<bool> finished{false};
    bool resolved = false;
    uint32_t address = 0;
};

NAME_LOOKUP::NAME_LOOKUP(const char *host_name)
    : name(host_name ? host_name : ""), answer(std::make_shared<ANSWER>())
{
}

NAME_LOOKUP::~NAME_LOOKUP() = default;

bool NAME_LOOKUP::is_reserved_invalid(const char *host_name)
{
    if (!host_name)
        return false;
    size_t length = std::strlen(host_name);
    if (length > 0 && host_name[length - 1] == '.')
        --length;
    static const char domain[] = "invalid";
    const size_t domain_length = sizeof(domain) - 1;
    if (length < domain_length)
        return false;
    const char *tail = host_name + length - domain_length;
    for (size_t i = 0; i < domain_length; ++i) {
        const char c = tail[i] >= 'A' && tail[i] <= 'Z' ? static_cast<char>(tail[i] - 'A' + 'a') : tail[i];
        if (c != domain[i])
            return false;
    }
    // The domain must be a whole label: "foo.INVALID." loses its final dot, its last 7 letters
    // match, and a dot stands before them. "notinvalid" fails on the t. The length test comes
    // first so that a bare "invalid" never reads before its start.
    return length == domain_length || tail[-1] == '.';
}

RAW_STRING NAME_LOOKUP::get_address()
{
    if (!started) {
        started = true;
        if (name.is_empty() || is_reserved_invalid(name.get_text())) {
            answer->finished = true;
        } else if (parse_address(name) != 0) {
            answer->resolved = true;
            answer->address = parse_address(name);
            answer->finished = true;
        } else {
            std::shared_ptr<ANSWER> shared = answer;
            std::string text(name.get_text());
            try {
                std::thread([shared, text] {
                    uint32_t address = 0;
                    shared->resolved = host::resolve_ipv4(text.c_str(), address);
                    shared->address = address;
                    shared->finished = true;
                }).detach();
            } catch (...) {
                // No worker to be had: the name stays unresolved for this run.
                answer->finished = true;
            }
        }
    }
    RAW_STRING text;
    // finished must be tested first: the worker sets it last, and only once it reads true are the
    // plain fields resolved and address sure to be visible on this thread.
    if (answer->finished && answer->resolved)
        format_address(answer->address, text);
    return text;
}

bool NAME_LOOKUP::is_finished() const
{
    return answer->finished;
}
