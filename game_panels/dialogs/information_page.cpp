#include "game_panels/dialogs/information_page.h"

namespace {

bool is_blank(uint8_t c)
{
    return c == ' ' || c == '\t';
}

bool is_space(uint8_t c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

uint8_t lower(uint8_t c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c - 'A' + 'a') : c;
}

// Walks the text once: every step moves on, so every loop ends at the text's end.
class PAGE_READER
{
public:
    PAGE_READER(const uint8_t *text, int32_t length) : text(text), length(text ? length : 0) {}

    bool at_end() const { return at >= length; }
    uint8_t peek() const { return text[at]; }
    uint8_t next() { return text[at++]; }
    void skip_blanks()
    {
        while (!at_end() && is_blank(peek()))
            ++at;
    }
    void skip_spaces()
    {
        while (!at_end() && is_space(peek()))
            ++at;
    }
    // The characters up to the next stop (passed over) or the end, lower-cased or not.
    RAW_STRING read_to(uint8_t stop, bool lower_case)
    {
        RAW_STRING out;
        while (!at_end()) {
            const uint8_t c = next();
            if (c == stop)
                break;
            out.append_char(static_cast<char>(lower_case ? lower(c) : c));
        }
        return out;
    }
    // A paragraph from here: it ends at a blank line (left for the caller) or the end; a
    // single line end with the blanks and carriage returns around it is one blank.
    RAW_STRING read_paragraph()
    {
        RAW_STRING out;
        while (!at_end()) {
            const uint8_t c = peek();
            if (c == '\r' || c == '\n') {
                int32_t look = at;
                while (look < length && text[look] == '\r')
                    ++look;
                if (look >= length || text[look] != '\n') {
                    ++at;
                    continue;
                }
                ++look;
                while (look < length && (is_blank(text[look]) || text[look] == '\r'))
                    ++look;
                if (look < length && text[look] == '\n') {
                    at = look;
                    break;
                }
                at = look;
                if (look < length)
                    out.append_char(' ');
                continue;
            }
            out.append_char(static_cast<char>(next()));
        }
        return out;
    }

private:
    const uint8_t *text;
    int32_t length;
    int32_t at = 0;
};

// A picture's name that stays inside its folder. A 0 byte would end the name where the
// file is opened, and what stands before it may be "..": no name holds one.
bool stays_in_folder(const RAW_STRING &name)
{
    const char *p = name.get_text();
    const int32_t n = name.get_length();
    if (n == 0 || p[0] == '/' || p[0] == '\\')
        return false;
    for (int32_t i = 0; i < n; ++i)
        if (p[i] == 0)
            return false;
    int32_t start = 0;
    for (int32_t i = 0; i <= n; ++i) {
        if (i == n || p[i] == '/' || p[i] == '\\') {
            if (i - start == 2 && p[start] == '.' && p[start + 1] == '.')
                return false;
            start = i + 1;
        }
    }
    return true;
}

} // namespace

void INFORMATION_PAGE::clear()
{
    title = RAW_STRING();
    sections.clear();
    pictures.clear();
}

void INFORMATION_PAGE::parse(const uint8_t *text, int32_t length, const RAW_STRING &folder_name)
{
    clear();
    PAGE_READER reader(text, length);
    int32_t picture = -1;
    while (!reader.at_end()) {
        const uint8_t c = reader.next();
        if (c == '{') {
            const RAW_STRING name = reader.read_to(':', true);
            if (name.equals(RAW_STRING("title"))) {
                reader.skip_blanks();
                title = reader.read_to('}', false);
            } else if (name.equals(RAW_STRING("section"))) {
                INFORMATION_SECTION section;
                section.heading = reader.read_to('}', false);
                sections.push_back(section);
                picture = -1;
            } else if (name.equals(RAW_STRING("pic"))) {
                reader.skip_blanks();
                const RAW_STRING picture_name = reader.read_to('}', false);
                picture = -1;
                if (stays_in_folder(picture_name)) {
                    RAW_STRING path(folder_name);
                    path.append_char('/');
                    path.append(picture_name);
                    pictures.push_back(path);
                    picture = static_cast<int32_t>(pictures.size()) - 1;
                }
            } else {
                reader.read_to('}', false);
            }
            continue;
        }
        // Outside a tag the character goes; within a section the next word starts a
        // paragraph.
        if (sections.empty())
            continue;
        reader.skip_spaces();
        if (reader.at_end() || reader.peek() == '{')
            continue;
        INFORMATION_PARAGRAPH paragraph;
        paragraph.text = reader.read_paragraph();
        paragraph.picture = picture;
        sections.back().paragraphs.push_back(paragraph);
    }
}

static RAW_STRING lower_name(const char *name)
{
    RAW_STRING out;
    for (const char *p = name; p && *p; ++p)
        out.append_char(static_cast<char>(lower(static_cast<uint8_t>(*p))));
    return out;
}

RAW_STRING find_page_tag(const uint8_t *text, int32_t length, const char *tag_name, const char *other_name,
                         bool &found)
{
    found = false;
    if (!tag_name || !*tag_name)
        return RAW_STRING();
    const RAW_STRING wanted = lower_name(tag_name);
    const RAW_STRING other = lower_name(other_name);
    PAGE_READER reader(text, length);
    while (!reader.at_end()) {
        if (reader.next() != '{')
            continue;
        const RAW_STRING name = reader.read_to(':', true);
        if (name.equals(wanted) || (!other.is_empty() && name.equals(other))) {
            reader.skip_blanks();
            found = true;
            return reader.read_to('}', false);
        }
    }
    return RAW_STRING();
}
