/*
 * Turns a semicolon-separated text into rule objects on a NEWS_FILTER. The parser cuts the text
 * into entries, handles the two mode words itself and gives every other entry to rule_for, which
 * returns a filled rule or null. It stops at the first entry that fails, so the rules and the mode
 * from earlier entries stay on the filter when it returns false.
 */
#include "tools/headless/news_filter_rules.h"

#include "foundation/raw_string.h"
#include "news/news_filter.h"

#include <cstdlib>
#include <memory>

namespace {

// Longer lists are no filter a person types.
constexpr size_t longest_list = 4000;
constexpr int most_rules = 64;

bool parse_byte(const std::string &text, uint8_t &value)
{
    // With at most three digits strtol cannot overflow: "007" gives 7, and "256" gets as far as
    // the range test below.
    if (text.empty() || text.size() > 3)
        return false;
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    const long number = std::strtol(text.c_str(), nullptr, 10);
    if (number > 255)
        return false;
    value = static_cast<uint8_t>(number);
    return true;
}

bool starts_with(const std::string &text, const char *prefix, std::string &rest)
{
    const std::string head(prefix);
    if (text.compare(0, head.size(), head) != 0)
        return false;
    rest = text.substr(head.size());
    return true;
}

// A rule for one entry, or none when the entry is not one.
std::unique_ptr<FILTER_RULE> rule_for(const std::string &entry)
{
    std::string rest;
    uint8_t value = 0;
    if (starts_with(entry, "category!=", rest) || starts_with(entry, "category=", rest)) {
        if (!parse_byte(rest, value))
            return nullptr;
        auto rule = std::make_unique<NEWS_CATEGORY_FILTER_RULE>(value);
        // The character after the eight letters of "category" tells the forms apart: '!' in
        // "category!=3", '=' in "category=3".
        rule->negate = entry[8] == '!' ? 1 : 0;
        return rule;
    }
    if (entry == "club" || starts_with(entry, "club=", rest)) {
        auto rule = std::make_unique<NEWS_CLUB_FILTER_RULE>();
        // A bare "club" keeps the mode the rule was constructed with; only "club=N" overwrites it.
        if (entry != "club" && !parse_byte(rest, rule->mode))
            return nullptr;
        return rule;
    }
    if (starts_with(entry, "status!=", rest) || starts_with(entry, "status=", rest)) {
        if (!parse_byte(rest, value))
            return nullptr;
        auto rule = std::make_unique<NEWS_STATUS_FILTER_RULE>(value);
        rule->negate = entry[6] == '!' ? 1 : 0;
        return rule;
    }
    const struct
    {
        const char *prefix;
        int8_t mode;
    } texts[] = {{"text!~", 5}, {"text!=", 4}, {"text~", 2}, {"text^", 0}, {"text$", 1}, {"text=", 3}};
    // No prefix here begins another, so at most one matches. Whatever follows it is the pattern,
    // even nothing.
    for (const auto &text : texts) {
        if (starts_with(entry, text.prefix, rest)) {
            auto rule = std::make_unique<NEWS_CONTENT_FILTER_RULE>();
            rule->mode = text.mode;
            rule->pattern.assign_text(rest.c_str());
            return rule;
        }
    }
    return nullptr;
}

} // namespace

bool parse_news_filter_rules(const std::string &rules, NEWS_FILTER &filter, std::string &failure)
{
    if (rules.empty() || rules.size() > longest_list) {
        failure = "the news filter \"" + rules.substr(0, 40) + "\" is empty or too long";
        return false;
    }
    size_t start = 0;
    for (int count = 0; start <= rules.size(); ++count) {
        const size_t end = rules.find(';', start);
        const std::string entry =
            rules.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // One past the size ends the loop. A trailing ";" as in "all;" leaves start at the size,
        // which gives one more, empty entry, and that is refused.
        start = end == std::string::npos ? rules.size() + 1 : end + 1;
        if (count >= most_rules) {
            failure = "the news filter has more than " + std::to_string(most_rules) + " entries";
            return false;
        }
        if (entry == "all" || entry == "any") {
            filter.set_mode(entry == "all" ? 1 : 0);
            continue;
        }
        std::unique_ptr<FILTER_RULE> rule = rule_for(entry);
        if (!rule) {
            failure = "the news filter entry \"" + entry + "\" is not understood";
            return false;
        }
        if (filter.add_rule(rule.get()) < 0) {
            failure = "the news filter entry \"" + entry + "\" could not be added";
            return false;
        }
        // The filter holds the rule from here on, so the pointer must let go. On the failure path
        // above it still deletes the rule.
        rule.release();
    }
    return true;
}
