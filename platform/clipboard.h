// Plain-text exchange with the system clipboard, in the program's 8-bit texts.
#pragma once

class RAW_STRING;

bool clipboard_has_text();
// The clipboard's text, up to its first zero byte; false, and the text unchanged,
// when the clipboard holds no text or cannot be read.
bool get_clipboard_text(RAW_STRING &text);
// Places the text, up to its first zero byte, on the clipboard; an empty text
// leaves the clipboard as it was.
void set_clipboard_text(const RAW_STRING &text);
