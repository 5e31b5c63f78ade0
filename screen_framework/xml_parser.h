// The program's one reader of XML: layouts, skins, resource folder settings and saved
// screen states all come through it. It feeds a document to expat and hands the
// elements and the text to its subclass, always as the program's Windows-1252 bytes,
// whatever the document's own encoding.
//
// One parser object reads one document: the subclass keeps that document's state between
// the callbacks, the owner reads the subclass's result after the parse, then deletes it.
#pragma once

#include "foundation/raw_string.h"
#include "screen_framework/xml_encoding.h"

#include <cstdint>
#include <string>
#include <vector>

class DATA_STREAM;
class FILE_NAME;
class FILE_TYPE;
class FOLDER;
struct XML_ParserStruct;

class XML_PARSER
{
public:
    // The most a document may hold, so a damaged or hostile file cannot take the memory.
    static constexpr int32_t max_document_size = 4 * 1024 * 1024;
    // The size of the pieces a stream is handed to expat in.
    static constexpr int32_t stream_piece_size = 4096;

    XML_PARSER();
    XML_PARSER(const XML_PARSER &) = delete;
    XML_PARSER &operator=(const XML_PARSER &) = delete;
    virtual ~XML_PARSER();

    // One buffer, the whole document. Calls begin_parse first and end_parse after a
    // parse without error. An empty buffer succeeds and calls no handler; a document
    // expat refuses, or one that is cut off, is reported through report_parse_error
    // and answers false, with what the handlers built before the error left in place.
    bool parse(const char *buffer, int32_t length);
    bool parse_text(const RAW_STRING &text);
    // Everything the stream yields until a read fails, handed on in pieces of
    // stream_piece_size bytes. Neither begin_parse nor end_parse is called.
    bool parse_stream(DATA_STREAM &stream);
    // The file read whole through parse_stream; file_name becomes the file's name and
    // type. A file that cannot be opened answers false and is not reported.
    bool parse_file(const FOLDER &folder, const FILE_NAME &name, const FILE_TYPE &type);

    // The name of the document in error reports.
    void set_file_name(const RAW_STRING &name) { file_name = name; }
    const RAW_STRING &get_file_name() const { return file_name; }

protected:
    virtual void begin_parse() {}
    // The attributes are name and value alternating, ended by a null name.
    virtual void start_element(const char *name, const char **attributes) = 0;
    virtual void end_element(const char *name) = 0;
    // Not terminated. A text may come in several pieces (at line ends, around
    // references, where a stream's pieces meet); each piece is one call.
    virtual void character_data(const char *text, int32_t length) = 0;
    // Shows nothing; the subclasses tell the user.
    virtual void report_parse_error(const RAW_STRING &error_text, const RAW_STRING &context, int32_t line) {}
    virtual void end_parse() {}

    // The line expat is at, counted from 1; for reports the subclasses make themselves.
    int32_t get_current_line() const;
    // The warning box "XML parsing error!" of the subclasses that tell the user: the error
    // text, " at line ", the line, " of ", the document's name, a blank line and the context.
    void show_parse_warning(const RAW_STRING &error_text, const RAW_STRING &context, int32_t line) const;

private:
    static void start_handler(void *user, const char *name, const char **attributes);
    static void end_handler(void *user, const char *name);
    static void character_handler(void *user, const char *text, int length);

    // Picks the document's encoding from its bytes; false when expat will not take it.
    bool choose_encoding(const char *bytes, int32_t length);
    // Hands one piece to expat; false, with the error reported, when expat refuses it.
    bool feed(const char *bytes, int32_t length, bool final);
    void report_document_too_large();
    // An error exit raised inside a handler is held while expat unwinds and raised again
    // here, so it never crosses expat's frames.
    void raise_held_error_exit();
    const char *convert(const char *text, int32_t length, std::string &buffer) const;

    XML_ParserStruct *parser = nullptr;
    RAW_STRING file_name;
    XML_DOCUMENT_ENCODING encoding;
    bool error_exit_held = false;
    // The converted texts of the callback being made.
    std::string name_buffer;
    std::string text_buffer;
    std::vector<std::string> attribute_texts;
    std::vector<const char *> attribute_pointers;
};
