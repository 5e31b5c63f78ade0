#include "screen_framework/xml_parser.h"

#include "foundation/data_stream.h"
#include "foundation/file_name.h"
#include "foundation/file_stream.h"
#include "foundation/folder.h"
#include "platform/program_entry.h"

#include <expat.h>

#include <cstring>

namespace {

// A report shows the input from the error to the end of its line, and at most this much.
constexpr int32_t context_limit = 80;
// Enough bytes of input for context_limit characters in any form (UTF-8 needs four).
constexpr int32_t context_window = 4 * context_limit;

int XMLCALL unknown_encoding(void *, const XML_Char *name, XML_Encoding *info)
{
    // Only the program's own code page is known beyond what expat reads itself.
    if (!is_windows_1252_name(name))
        return XML_STATUS_ERROR;
    for (int32_t i = 0; i < 256; ++i)
        info->map[i] = static_cast<int>(windows_1252_to_unicode(static_cast<uint8_t>(i)));
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

bool is_plain_ascii(const char *text, int32_t length)
{
    for (int32_t i = 0; i < length; ++i)
        if (static_cast<uint8_t>(text[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

XML_PARSER::XML_PARSER()
{
    parser = XML_ParserCreate(nullptr);
    if (!parser)
        return;
    XML_SetUserData(parser, this);
    XML_SetElementHandler(parser, start_handler, end_handler);
    XML_SetCharacterDataHandler(parser, character_handler);
    XML_SetUnknownEncodingHandler(parser, unknown_encoding, nullptr);
    // No external entity is ever fetched and no external DTD read; expat's guard
    // against entity expansion stays as it is.
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XML_PARSER::~XML_PARSER()
{
    if (parser)
        XML_ParserFree(parser);
}

const char *XML_PARSER::convert(const char *text, int32_t length, std::string &buffer) const
{
    buffer.clear();
    if (is_plain_ascii(text, length)) {
        buffer.append(text, static_cast<size_t>(length));
    } else {
        append_utf8_as_windows_1252(buffer, text, length);
    }
    return buffer.c_str();
}

void XML_PARSER::start_handler(void *user, const char *name, const char **attributes)
{
    XML_PARSER *self = static_cast<XML_PARSER *>(user);
    if (self->error_exit_held)
        return;
    int32_t count = 0;
    while (attributes[count])
        ++count;
    if (self->attribute_texts.size() < static_cast<size_t>(count))
        self->attribute_texts.resize(static_cast<size_t>(count));
    self->attribute_pointers.clear();
    for (int32_t i = 0; i < count; ++i)
        self->attribute_pointers.push_back(self->convert(attributes[i], static_cast<int32_t>(std::strlen(attributes[i])),
                                                         self->attribute_texts[static_cast<size_t>(i)]));
    self->attribute_pointers.push_back(nullptr);
    const char *converted = self->convert(name, static_cast<int32_t>(std::strlen(name)), self->name_buffer);
    try {
        self->start_element(converted, self->attribute_pointers.data());
    } catch (const ERROR_EXIT &) {
        self->error_exit_held = true;
        XML_StopParser(self->parser, XML_FALSE);
    }
}

void XML_PARSER::end_handler(void *user, const char *name)
{
    XML_PARSER *self = static_cast<XML_PARSER *>(user);
    if (self->error_exit_held)
        return;
    const char *converted = self->convert(name, static_cast<int32_t>(std::strlen(name)), self->name_buffer);
    try {
        self->end_element(converted);
    } catch (const ERROR_EXIT &) {
        self->error_exit_held = true;
        XML_StopParser(self->parser, XML_FALSE);
    }
}

void XML_PARSER::character_handler(void *user, const char *text, int length)
{
    XML_PARSER *self = static_cast<XML_PARSER *>(user);
    if (self->error_exit_held || length <= 0)
        return;
    self->convert(text, length, self->text_buffer);
    try {
        self->character_data(self->text_buffer.data(), static_cast<int32_t>(self->text_buffer.size()));
    } catch (const ERROR_EXIT &) {
        self->error_exit_held = true;
        XML_StopParser(self->parser, XML_FALSE);
    }
}

void XML_PARSER::raise_held_error_exit()
{
    if (error_exit_held)
        throw ERROR_EXIT{};
}

int32_t XML_PARSER::get_current_line() const
{
    return parser ? static_cast<int32_t>(XML_GetCurrentLineNumber(parser)) : 0;
}

bool XML_PARSER::choose_encoding(const char *bytes, int32_t length)
{
    encoding = detect_xml_encoding(bytes, length);
    return !encoding.force_windows_1252 || XML_SetEncoding(parser, "windows-1252") == XML_STATUS_OK;
}

bool XML_PARSER::feed(const char *bytes, int32_t length, bool final)
{
    const enum XML_Status status = XML_Parse(parser, bytes, length, final ? XML_TRUE : XML_FALSE);
    raise_held_error_exit();
    if (status != XML_STATUS_ERROR)
        return true;
    const enum XML_Error code = XML_GetErrorCode(parser);
    const XML_LChar *message = XML_ErrorString(code);
    const RAW_STRING error_text(message ? message : "unknown error");
    const int32_t line = static_cast<int32_t>(XML_GetCurrentLineNumber(parser));

    // The context lies in expat's own buffer, which may also hold earlier pieces: the
    // pointer, offset and size all count in that buffer, never in the caller's piece.
    RAW_STRING context;
    int offset = 0;
    int size = 0;
    const char *input = XML_GetInputContext(parser, &offset, &size);
    if (input && offset >= 0 && size > offset) {
        const int32_t available = size - offset;
        std::string text;
        append_as_windows_1252(text, input + offset, available < context_window ? available : context_window,
                               encoding.form);
        size_t end = text.find_first_of("\r\n");
        if (end == std::string::npos)
            end = text.size();
        if (end > static_cast<size_t>(context_limit))
            end = static_cast<size_t>(context_limit);
        context.assign_text_length(text.data(), static_cast<int32_t>(end));
    }
    report_parse_error(error_text, context, line);
    return false;
}

void XML_PARSER::show_parse_warning(const RAW_STRING &error_text, const RAW_STRING &context, int32_t line) const
{
    RAW_STRING text(error_text);
    RAW_STRING number;
    number.assign_number(line);
    text.append_text(" at line ");
    text.append(number);
    text.append_text(" of ");
    text.append(file_name);
    text.append_text("\n\n");
    text.append(context);
    RAW_STRING caption;
    caption.translate("XML parsing error!", 0);
    show_message_box(caption, text);
}

void XML_PARSER::report_document_too_large()
{
    report_parse_error(RAW_STRING("document too large"), RAW_STRING(), 1);
}

bool XML_PARSER::parse(const char *buffer, int32_t length)
{
    if (!parser)
        return false;
    begin_parse();
    if (length > 0) {
        if (!buffer)
            return false;
        if (length > max_document_size) {
            report_document_too_large();
            return false;
        }
        // The final piece makes expat check the end of the document, so one cut off
        // inside an element is reported with its line instead of passing for whole.
        if (!choose_encoding(buffer, length) || !feed(buffer, length, true))
            return false;
    }
    end_parse();
    return true;
}

bool XML_PARSER::parse_text(const RAW_STRING &text)
{
    return parse(text.get_text(), text.get_length());
}

bool XML_PARSER::parse_stream(DATA_STREAM &stream)
{
    if (!parser)
        return false;
    // The whole document is read first: its encoding can only be told from all of it.
    std::string document;
    char piece[stream_piece_size];
    for (;;) {
        int32_t count = 0;
        if (!stream.read(piece, stream_piece_size, count) || count <= 0)
            break;
        document.append(piece, static_cast<size_t>(count < stream_piece_size ? count : stream_piece_size));
        if (document.size() > static_cast<size_t>(max_document_size)) {
            report_document_too_large();
            return false;
        }
    }
    if (document.empty())
        return true;
    const int32_t length = static_cast<int32_t>(document.size());
    if (!choose_encoding(document.data(), length))
        return false;
    for (int32_t at = 0; at < length; at += stream_piece_size) {
        const int32_t rest = length - at;
        if (!feed(document.data() + at, rest < stream_piece_size ? rest : stream_piece_size, false))
            return false;
    }
    return feed("", 0, true);
}

bool XML_PARSER::parse_file(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &type)
{
    FILE_STREAM stream;
    if (!stream.open_without_header(folder, name, type, 0, FILE_STREAM::read_binary))
        return false;
    RAW_STRING shown(name);
    shown.append_text(type.get_text());
    file_name = shown;
    const bool parsed = parse_stream(stream);
    stream.close();
    return parsed;
}
