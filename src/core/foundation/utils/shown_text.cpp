#include "core/foundation/utils/shown_text.h"

namespace {
constexpr char16_t lineFeed = u'\n';
constexpr char16_t carriageReturn = u'\r';

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

bool isBidiControl(char16_t c) {
    return (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

// The line and paragraph separators break a line as LF does.
bool isLineSeparator(char16_t c) {
    return c == 0x2028 || c == 0x2029;
}

bool keptBreakAt(const QString& text, qsizetype at, LineBreaks lineBreaks) {
    if (lineBreaks == LineBreaks::Replace)
        return false;
    const char16_t c = text.at(at).unicode();
    return c == lineFeed ||
           (c == carriageReturn && at + 1 < text.size() && text.at(at + 1) == lineFeed);
}

bool replaced(const QString& text, qsizetype at, LineBreaks lineBreaks) {
    const char16_t c = text.at(at).unicode();
    return (isControl(c) || isBidiControl(c) || isLineSeparator(c)) &&
           !keptBreakAt(text, at, lineBreaks);
}
} // namespace

QString shownText(QString text, LineBreaks lineBreaks) {
    // Most texts hold nothing to replace and are handed back without a copy.
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (replaced(text, at, lineBreaks))
            text[at] = QChar::ReplacementCharacter;
    }
    return text;
}
