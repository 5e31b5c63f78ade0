#include "foundation/language_text.h"

#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "foundation/raw_string.h"
#include "foundation/string_dictionary.h"
#include "foundation/string_heap.h"

#include <cstring>
#include <new>

namespace {

const char blanks[] = " \t\n\r";
const char language_file_type[] = ".ltf";
// A table larger than this comes from a damaged count, not from a language.
constexpr int64_t largest_gender_table = 65536;

struct GENDER_INFO_ENTRY
{
    RAW_STRING key;
    RAW_STRING first_text;
    RAW_STRING second_text;
};

// The counts keep their values from one loaded file to the next; the table keeps the
// dimensions it was made with, which later count lines cannot change under it.
int32_t gender_count = 0;
int32_t base_string_count = 0;
GENDER_INFO_ENTRY *gender_table = nullptr;
int32_t table_genders = 0;
int32_t table_base_strings = 0;

RAW_STRING &get_loaded_file_name()
{
    // Never destroyed, like the dictionary whose language it names.
    static RAW_STRING *name = new RAW_STRING;
    return *name;
}

void destroy_gender_table()
{
    delete[] gender_table;
    gender_table = nullptr;
    table_genders = 0;
    table_base_strings = 0;
}

bool make_gender_table()
{
    const int64_t entries = int64_t{gender_count} * base_string_count;
    if (gender_count <= 0 || base_string_count <= 0 || entries > largest_gender_table)
        return false;
    gender_table = new (std::nothrow) GENDER_INFO_ENTRY[entries];
    if (!gender_table)
        return false;
    table_genders = gender_count;
    table_base_strings = base_string_count;
    return true;
}

// Whether the line begins with the keyword (upper case), letters compared without regard to case.
bool begins_with(const RAW_STRING &line, const char *keyword)
{
    const int32_t length = static_cast<int32_t>(std::strlen(keyword));
    if (line.get_length() < length)
        return false;
    for (int32_t i = 0; i < length; ++i)
        if (to_upper_char(static_cast<char>(line.get_char(i))) != keyword[i])
            return false;
    return true;
}

// The line from its first non-blank at or after the position to its end.
RAW_STRING rest_of_line(const RAW_STRING &line, int32_t position)
{
    return line.get_substring(line.find_first_not_of(position, blanks), line.get_length() - 1);
}

// The text between the first pair of double quotes at or after the position; false
// when the line lacks them. after becomes the position of the text's first character.
bool quoted_text(const RAW_STRING &line, int32_t position, RAW_STRING &text, int32_t &after)
{
    const int32_t open = line.find_char(position, '"');
    const int32_t close = line.find_char(open + 1, '"');
    if (close >= line.get_length())
        return false;
    text = line.get_substring(open + 1, close - 1);
    after = open + 1;
    return true;
}

// GENDERINFO: gender, (unused), "key", "first", "second". Each text is looked for
// after the next comma; a line lacking a comma or a quote changes nothing.
void read_gender_info(const RAW_STRING &line)
{
    if (!gender_table && !make_gender_table())
        return;
    const int32_t length = line.get_length();
    const int32_t start = line.find_first_not_of(12, blanks);
    const int32_t first_comma = line.find_char(0, ',');
    const int32_t gender = line.get_substring(start, first_comma - 1).to_number_or_code();

    RAW_STRING texts[3];
    int32_t comma = line.find_char(start, ',');
    comma = line.find_char(comma + 1, ',');
    for (RAW_STRING &text : texts) {
        int32_t text_start = 0;
        if (comma >= length || !quoted_text(line, comma + 1, text, text_start))
            return;
        comma = line.find_char(text_start, ',');
    }
    if (gender < 0 || gender >= gender_count || gender >= table_genders)
        return;
    GENDER_INFO_ENTRY *entries = gender_table + int64_t{gender} * table_base_strings;
    for (int32_t i = 0; i < table_base_strings; ++i) {
        if (entries[i].key.is_empty()) {
            entries[i].key = texts[0];
            entries[i].first_text = texts[1];
            entries[i].second_text = texts[2];
            return;
        }
    }
}

bool open_language_file(FILE_STREAM &stream, const FOLDER &folder, const FILE_NAME &name)
{
    return stream.open(folder, name, FILE_TYPE(language_file_type), FILE_STREAM::read_text, 0, 0);
}

// Removes the translators' notes: "<<" stands for "<", "<%" begins a template marker
// and stays, any other '<' starts a note that runs to the next '>' (or to the end).
void remove_notes(RAW_STRING &text)
{
    int32_t i = 0;
    while (i < text.get_length()) {
        if (text.get_char(i) != '<') {
            ++i;
            continue;
        }
        const uint8_t next = text.get_char(i + 1);
        if (next == '<') {
            text.remove_char(i);
            ++i;
        } else if (next == '%') {
            ++i;
        } else {
            const int32_t close = text.find_char(i + 1, '>');
            if (close >= text.get_length())
                text.truncate(i);
            else
                text.erase_range(i, close);
        }
    }
}

} // namespace

bool load_language_file(const FOLDER &folder, const FILE_NAME &name)
{
    free_language_table();
    FILE_STREAM stream;
    if (!open_language_file(stream, folder, name))
        return false;
    COMMON_STRING_DICTIONARY *dictionary = get_language_dictionary();
    KEY_TEXT_LIST *current = nullptr;
    RAW_STRING line;
    while (!stream.at_end()) {
        stream.read_line(line);
        if (line.is_empty() || line.get_char(0) == '#')
            continue;
        if (begins_with(line, "GENDERS:")) {
            gender_count = rest_of_line(line, 9).to_number_or_code();
        } else if (begins_with(line, "BASESTRINGS:")) {
            base_string_count = rest_of_line(line, 13).to_number_or_code();
        } else if (begins_with(line, "GENDERINFO:")) {
            read_gender_info(line);
        } else if (begins_with(line, "KEY:")) {
            const RAW_STRING key = rest_of_line(line, 4);
            // A repeated key starts over: only the texts after its last KEY line count.
            current = dictionary->start_key_texts(dictionary->add_key(key.get_text(), key.get_length()));
        } else if (begins_with(line, "STR-") && current) {
            const RAW_STRING text = rest_of_line(line, line.find_char(0, ':') + 1);
            dictionary->add_key_text(current, text.get_text(), text.get_length());
        }
    }
    stream.close();
    get_loaded_file_name().assign_text(name.get_text());
    return true;
}

RAW_STRING get_language_name(const FOLDER &folder, const FILE_NAME &name)
{
    FILE_STREAM stream;
    if (open_language_file(stream, folder, name)) {
        RAW_STRING line;
        while (!stream.at_end()) {
            stream.read_line(line);
            if (begins_with(line, "LANGNAME:"))
                return rest_of_line(line, 10);
        }
    }
    return RAW_STRING(name.get_text());
}

void free_language_table()
{
    get_language_dictionary()->empty();
    destroy_gender_table();
    get_loaded_file_name().clear();
}

RAW_STRING get_language_file_name()
{
    return get_loaded_file_name();
}

void get_gender_texts(int32_t gender, const RAW_STRING &key, RAW_STRING &first, RAW_STRING &second)
{
    first.clear();
    second.clear();
    if (!gender_table || gender < 0 || gender >= gender_count || gender >= table_genders)
        return;
    const GENDER_INFO_ENTRY *entries = gender_table + int64_t{gender} * table_base_strings;
    for (int32_t i = 0; i < table_base_strings; ++i) {
        if (entries[i].key.equals(key)) {
            first = entries[i].first_text;
            second = entries[i].second_text;
            return;
        }
    }
}

void reset_language_table()
{
    free_language_table();
    gender_count = 0;
    base_string_count = 0;
}

RAW_STRING &RAW_STRING::translate(const char *key, int32_t variant)
{
    if (!key)
        key = "";
    int32_t spaces = 0;
    while (key[spaces] == ' ')
        ++spaces;
    const char *looked_up = key + spaces;
    STRING_BODY *result =
        get_language_dictionary()->translate_key(looked_up, static_cast<int32_t>(std::strlen(looked_up)), variant);
    // The key may be this string's own text: it is not read past this point.
    take_body(result);
    string_body_release(result);
    remove_notes(*this);
    if (spaces > 0) {
        char padding[64];
        std::memset(padding, ' ', sizeof padding);
        for (int32_t left = spaces; left > 0; left -= static_cast<int32_t>(sizeof padding))
            insert(0, padding, left < static_cast<int32_t>(sizeof padding) ? left : static_cast<int32_t>(sizeof padding));
    }
    return *this;
}

RAW_STRING &RAW_STRING::translate(const RAW_STRING &key, int32_t variant)
{
    return translate(key.get_text(), variant);
}
