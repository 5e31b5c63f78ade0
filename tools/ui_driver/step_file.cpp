/*
 * Turns a scenario's text into a list of checked steps and gives up at the first line it cannot
 * accept. read loads the file and hands it to parse, which splits a line, takes off a leading
 * "within", looks the verb up in a table and then makes the checks that some verbs need. Open
 * repeats, started clocks and remembered names carry over from line to line, so those checks
 * follow the order of the file and not the order of play. until_condition later makes a step of
 * its own from an until's words.
 */
#include "tools/ui_driver/step_file.h"

#include "tools/ui_driver/widget_map_file.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace {

constexpr size_t most_steps = 10000;
constexpr double longest_bound = 3600;

// least_words is a lower limit on the words after the verb, and further words are accepted. For a
// text verb the rest of the line must not be empty.
struct VERB
{
    const char *name;
    int32_t least_words; // -1: a text after the verb
};

const VERB verbs[] = {
    {"start", 1},  {"serve", 1},       {"use", 1},      {"stop", 1},  {"exited", 1}, {"screen", 1},
    {"widget", 1}, {"enabled", 1},     {"disabled", 1}, {"text", -1}, {"reads", 2},  {"reads_not", 2}, {"filled", 1},
    {"click", 1},
    {"double", 1}, {"click_text", -1}, {"drag", 2},     {"type", -1}, {"key", 1},    {"capture", 1},
    {"bound", 1},  {"pause", 1},       {"box", 0},      {"boxes", 0}, {"settle", 0},
    {"repeat", 1}, {"until", 2},       {"close", 0},    {"clock", 2}, {"no_box", 0},
    {"row_without", 2}, {"remember", 2}, {"remember_text", -1}, {"remember_row", 3},
};

// The steps an until may wait on.
const char *const conditions[] = {"screen", "widget",    "enabled", "disabled", "text",
                                  "reads",  "reads_not", "filled",  "exited"};
constexpr int32_t most_passes = 1000;

std::vector<std::string> split_words(const std::string &text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole word has to be a number: for "5s" strtod stops at the s and the word is refused. NaN
// fails the first comparison and infinity the second.
bool parse_amount(const std::string &text, double most, double &amount)
{
    char *end = nullptr;
    amount = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == '\0' && amount >= 0 && amount <= most;
}

} // namespace

bool STEP_FILE::read(const std::string &path, std::string &failure)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        failure = "cannot read the step file " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), failure);
}

// The list is emptied first, so one object can parse again. After a failure it holds the steps
// accepted before the bad line, so it is of use only when true is returned.
bool STEP_FILE::parse(const std::string &text, std::string &failure)
{
    steps.clear();
    std::istringstream in(text);
    std::string line;
    int32_t number = 0;
    std::vector<int32_t> open_repeats;
    std::set<std::string> clocks;
    std::set<std::string> remembered;
    while (std::getline(in, line)) {
        ++number;
        // getline removes only the newline, so a file with CR LF line ends would leave the
        // carriage return in the last word or text.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        STEP step;
        step.line = number;
        std::string body = line.substr(first);
        std::vector<std::string> words = split_words(body);
        if (words[0] == "within") {
            if (words.size() < 3 || !parse_amount(words[1], longest_bound, step.bound_seconds)) {
                failure = "line " + std::to_string(number) + ": \"within\" wants seconds and a step";
                return false;
            }
            // The search starts at 6, just behind "within". The body is cut and not joined again
            // from words, so a text keeps its spacing: "within 5 type a  b" leaves "type a  b"
            // with both blanks.
            const size_t number_end = body.find(words[1], 6) + words[1].size();
            body = body.substr(body.find_first_not_of(" \t", number_end));
            words.erase(words.begin(), words.begin() + 2);
        }
        step.verb = words[0];
        const size_t after = body.find_first_not_of(" \t", step.verb.size());
        // rest keeps the line as written, trailing blanks included, for texts and patterns; words
        // holds the same part split at blanks.
        step.rest = after == std::string::npos ? std::string() : body.substr(after);
        step.words.assign(words.begin() + 1, words.end());
        const VERB *known = nullptr;
        for (const VERB &verb : verbs)
            if (step.verb == verb.name)
                known = &verb;
        if (!known) {
            failure = "line " + std::to_string(number) + ": no step \"" + step.verb + "\"";
            return false;
        }
        const bool wants_text = known->least_words < 0;
        if ((wants_text && step.rest.empty()) ||
            (!wants_text && static_cast<int32_t>(step.words.size()) < known->least_words)) {
            failure = "line " + std::to_string(number) + ": \"" + step.verb + "\" lacks what it acts on";
            return false;
        }
        // Only a place to parse into: apart from a repeat's count, the value is not stored, and
        // the step keeps its words.
        double seconds = 0;
        if (step.verb == "bound" && !parse_amount(step.words[0], longest_bound, seconds)) {
            failure = "line " + std::to_string(number) + ": \"bound\" wants seconds up to an hour";
            return false;
        }
        if (step.verb == "pause" && !parse_amount(step.words[0], 10000, seconds)) {
            failure = "line " + std::to_string(number) + ": \"pause\" wants milliseconds up to 10000";
            return false;
        }
        // "clock stop load 5" passes only if an earlier line holds "clock start load". The name
        // stays in the set after a stop, so a second stop is not refused here.
        if (step.verb == "clock") {
            const std::string &how = step.words[0];
            if (how == "start") {
                clocks.insert(step.words[1]);
            } else if (how != "stop" || step.words.size() < 3 ||
                       !parse_amount(step.words[2], longest_bound, seconds)) {
                failure = "line " + std::to_string(number) +
                          ": \"clock\" wants \"start NAME\" or \"stop NAME SECONDS\"";
                return false;
            } else if (!clocks.count(step.words[1])) {
                failure = "line " + std::to_string(number) + ": the clock " + step.words[1] +
                          " is stopped before it is started";
                return false;
            }
        }
        if (step.verb == "repeat") {
            // The range is tested before the cast, so the cast cannot overflow. A count such as
            // 2.5 differs from its whole part and is refused.
            if (!parse_amount(step.words[0], most_passes, seconds) || seconds < 1 ||
                seconds != static_cast<int32_t>(seconds)) {
                failure = "line " + std::to_string(number) + ": \"repeat\" wants a count from 1 to " +
                          std::to_string(most_passes);
                return false;
            }
            step.count = static_cast<int32_t>(seconds);
            // The step is appended at the end of this pass, so the present size is the index it
            // will get. The until below relies on the same.
            open_repeats.push_back(static_cast<int32_t>(steps.size()));
        }
        if (step.verb == "until") {
            bool known_condition = false;
            for (const char *condition : conditions)
                known_condition = known_condition || step.words[0] == condition;
            const size_t least = step.words[0] == "reads" ? 3 : 2;
            if (!known_condition || step.words.size() < least) {
                failure = "line " + std::to_string(number) + ": \"until\" wants a waiting step";
                return false;
            }
            if (open_repeats.empty()) {
                failure = "line " + std::to_string(number) + ": \"until\" without its \"repeat\"";
                return false;
            }
            // The last repeat opened is the innermost, which is what makes blocks nest. With
            // repeats at 0 and 1, a click at 2 and untils at 3 and 4, step 3 is paired with 1 and
            // step 4 with 0. Both steps of a pair store the other's index.
            step.partner = open_repeats.back();
            steps[static_cast<size_t>(step.partner)].partner = static_cast<int32_t>(steps.size());
            open_repeats.pop_back();
        }
        // A remembered text is used only after a step that remembers it: a name misspelt
        // would otherwise be typed or waited for as it is written.
        const bool remembers = step.verb.rfind("remember", 0) == 0;
        // A remembering step brings its names in itself; a name it shares with an earlier one is
        // simply there already.
        for (const std::string &name : pattern_names(step.rest)) {
            if (remembers) {
                remembered.insert(name);
            } else if (!remembered.count(name)) {
                failure = "line " + std::to_string(number) + ": ${" + name + "} is used before a step remembers it";
                return false;
            }
        }
        if (steps.size() >= most_steps) {
            failure = "the step file holds more than " + std::to_string(most_steps) + " steps";
            return false;
        }
        steps.push_back(std::move(step));
    }
    if (!open_repeats.empty()) {
        // The innermost repeat still open is the one named.
        failure = "line " + std::to_string(steps[static_cast<size_t>(open_repeats.back())].line) +
                  ": \"repeat\" without its \"until\"";
        return false;
    }
    return true;
}

// "until reads date 27.7.2002" gives the verb "reads", the words "date" and "27.7.2002" and the
// rest "date 27.7.2002". Since the line number is kept, a failure of the condition names the
// until's line.
STEP until_condition(const STEP &until)
{
    STEP condition;
    condition.line = until.line;
    condition.bound_seconds = until.bound_seconds;
    condition.verb = until.words.empty() ? std::string() : until.words[0];
    // An until without words starts the copy at 0, so the range never begins past its end.
    condition.words.assign(until.words.begin() + (until.words.empty() ? 0 : 1), until.words.end());
    const size_t after = until.rest.find_first_not_of(" \t", condition.verb.size());
    condition.rest = after == std::string::npos ? std::string() : until.rest.substr(after);
    return condition;
}
