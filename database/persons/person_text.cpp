// A person's text form: his name in the styles text templates ask for, the phrase that
// names a few persons, and the name search.
#include "database/persons/person.h"

#include "database/clubs/team_container.h"
#include "database/database.h"
#include "database/persons/person_name.h"
#include "foundation/array.h"
#include "foundation/raw_string.h"

#include <cstring>

namespace {

// A person's three names, looked up once; a name a person builds on asking is kept in
// the scratch beside it.
struct NAMES
{
    explicit NAMES(const PERSON &person)
        : first(person.get_first_name(&first_scratch)), second(person.get_second_name(&second_scratch)),
          common(person.get_common_name(&common_scratch))
    {
    }
    NAMES(const NAMES &) = delete;
    NAMES &operator=(const NAMES &) = delete;

    PERSON_NAME first_scratch;
    PERSON_NAME second_scratch;
    PERSON_NAME common_scratch;
    const PERSON_NAME *first;
    const PERSON_NAME *second;
    const PERSON_NAME *common;
};

// The nation whose persons are known surname first.
constexpr int32_t surname_first_nation_id = 110;

bool is_surname_first_nation(const PERSON_NAME *name)
{
    const NATION *nation = name->get_nation();
    return nation && nation->get_unique_id() == surname_first_nation_id;
}

// Names are read surname first only once the world is the game's: on a host before a
// game exists the records are still the world file's, shown as the editors entered them.
bool shows_surname_first(const PERSON_NAME *first, const PERSON_NAME *second)
{
    const DATABASE *database = get_database();
    const bool world_in_play = database && (database->get_host_flag() == 0 || database->holds_game());
    return world_in_play && first && second && is_surname_first_nation(first) &&
           is_surname_first_nation(second);
}

void join(RAW_STRING &output, const RAW_STRING &a, const char *between, const RAW_STRING &b)
{
    RAW_STRING text(a);
    text.append_text(between);
    text.append(b);
    output = text;
}

// The second name, else the first; false, leaving the text, when he has neither.
bool second_else_first(RAW_STRING &output, const PERSON_NAME *first, const PERSON_NAME *second)
{
    if (second)
        output = second->get_text();
    else if (first)
        output = first->get_text();
    return second || first;
}

void reversed_no_comma(RAW_STRING &output, const PERSON_NAME *first, const PERSON_NAME *second,
                       const PERSON_NAME *common)
{
    if (common)
        output = common->get_text();
    else if (first && second)
        join(output, second->get_text(), " ", first->get_text());
    else
        second_else_first(output, first, second);
}

} // namespace

uint8_t PERSON::get_text(RAW_STRING &output, const char *format) const
{
    const NAMES names(*this);
    const PERSON_NAME *first = names.first;
    const PERSON_NAME *second = names.second;
    const PERSON_NAME *common = names.common;
    const char *style = format ? format : "";

    const bool two_line = std::strcmp(style, "two_line") == 0;
    const bool first_only = std::strcmp(style, "first") == 0;
    const bool no_comma = std::strcmp(style, "reversed_nocomma") == 0;
    if (no_comma || (!two_line && !first_only && shows_surname_first(first, second))) {
        reversed_no_comma(output, first, second, common);
        return 0;
    }

    if (std::strcmp(style, "reversed_initial") == 0) {
        if (common)
            output = common->get_text();
        else if (first && second)
            join(output, second->get_text(), ", ", first->get_initial());
        else
            second_else_first(output, first, second);
    } else if (std::strcmp(style, "full") == 0) {
        // The full name is the one on his papers, whatever he is known by.
        if (first && second)
            join(output, first->get_text(), " ", second->get_text());
        else if (!second_else_first(output, first, second) && common)
            output = common->get_text();
    } else if (std::strcmp(style, "reversed") == 0) {
        if (common)
            output = common->get_text();
        else if (first && second)
            join(output, second->get_text(), ", ", first->get_text());
        else
            second_else_first(output, first, second);
    } else if (two_line) {
        if (common)
            output = common->get_text();
        else if (first && second)
            join(output, first->get_text(), "\n", second->get_text());
        else
            second_else_first(output, first, second);
    } else if (std::strcmp(style, "surname") == 0 || std::strcmp(style, "short") == 0) {
        if (common)
            output = common->get_text();
        else
            second_else_first(output, first, second);
    } else if (first_only) {
        if (first)
            output = first->get_text();
    } else {
        if (common)
            output = common->get_text();
        else if (first && second)
            join(output, first->get_text(), " ", second->get_text());
        else if (!second_else_first(output, first, second))
            output.clear();
    }
    return 0;
}

void PERSON::get_name_and_surname(RAW_STRING &name, RAW_STRING &surname) const
{
    const NAMES names(*this);
    const PERSON_NAME *first = names.first;
    const PERSON_NAME *second = names.second;
    const PERSON_NAME *common = names.common;
    // Read surname first, both styles give the name reversed.
    if (shows_surname_first(first, second)) {
        reversed_no_comma(name, first, second, common);
        reversed_no_comma(surname, first, second, common);
        return;
    }
    if (common) {
        name = common->get_text();
        surname = common->get_text();
        return;
    }
    if (first && second)
        join(name, first->get_text(), " ", second->get_text());
    else if (!second_else_first(name, first, second))
        name.clear();
    second_else_first(surname, first, second);
}

bool PERSON::matches_search_text(const RAW_STRING &search) const
{
    RAW_STRING name;
    get_text(name, "");
    return name.get_unaccented().contains_words(search, true);
}

void person_list_phrase(const PERSON::PERSON_LIST &list, RAW_STRING &output)
{
    const int32_t count = list.get_count();
    if (count <= 0)
        return;
    if (count == 1)
        output.assign_text("<%person#1>");
    else if (count == 2)
        output.translate("<%person#1> and <%person#2>", 0);
    else
        output.translate("<%person#1>, <%person#2> and <%person#3>", 0);
    for (int32_t i = 0; i < count && i < 3; ++i)
        output.insert_client(static_cast<int16_t>(i + 1), list.get(i));
}
