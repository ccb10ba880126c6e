#pragma once

#include <QString>

// Text that came from outside (a back-end, a file, a file name) as it may be shown or logged:
// each control character and each bidirectional embedding, override or isolate becomes U+FFFD,
// so that no escape sequence or bell reaches a terminal, no line of the log is forged and no
// name turns the text after it around. The marks U+200E and U+200F stay: they only set the
// direction of the characters beside them, and names in right-to-left scripts need them.
// Only what is shown or logged goes through here; what is stored or sent stays as it came.
enum class LineBreaks {
    Replace,
    Keep, // LF and CR LF, for a text of several lines
};
QString shownText(QString text, LineBreaks lineBreaks = LineBreaks::Replace);
