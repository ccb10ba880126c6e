#include "ui/shared/admin/wrapping_header.h"

#include "ui/shared/build_context_extensions/theme_getter.h"

#include <QPainter>

#include <algorithm>

namespace {

// Room left and right of a title, and above and below it.
constexpr int sideInset = 4;
constexpr int topInset = 2;

constexpr int maximumLines = 2;

// The start of a word as drawn before a break inside it: a hyphen marks the break unless the
// start ends in one of the word's own.
QString markedStart(const QString& word, qsizetype length) {
    const QString start = word.left(length);
    return start.endsWith(QLatin1Char('-')) ? start : start + QLatin1Char('-');
}

// The longest start of word that fits the width with its mark, at least one character.
qsizetype fittingStart(const QString& word, const QFontMetrics& metrics, int width) {
    qsizetype fitting = word.size() - 1;
    while (fitting > 1 && metrics.horizontalAdvance(markedStart(word, fitting)) > width)
        --fitting;
    return std::max(fitting, qsizetype(1));
}

// What fits two lines of the width: whole words, a word wider than a whole line broken with
// a hyphen where it stops fitting, the rest on the last line cut with an ellipsis.
QString twoLines(const QString& title, const QFontMetrics& metrics, int width) {
    QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList lines;
    QString line;
    qsizetype next = 0;
    while (next < words.size() && lines.size() < maximumLines - 1) {
        const QString wider = line.isEmpty() ? words[next] : line + ' ' + words[next];
        if (metrics.horizontalAdvance(wider) <= width) {
            line = wider;
            ++next;
        } else if (!line.isEmpty()) {
            lines.append(line);
            line.clear();
        } else {
            const qsizetype fitting = fittingStart(words[next], metrics, width);
            lines.append(markedStart(words[next], fitting));
            words[next] = words[next].mid(fitting);
        }
    }
    QStringList rest = words.mid(next);
    if (!line.isEmpty())
        rest.prepend(line);
    // The ellipsis cut rounds on its own and may cut a line that the advance above let fit.
    const QString last = rest.join(QLatin1Char(' '));
    lines.append(metrics.horizontalAdvance(last) <= width
                     ? last
                     : metrics.elidedText(last, Qt::ElideRight, width));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

WrappingHeader::WrappingHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent) {}

QString WrappingHeader::shownTitle(int section) const {
    return twoLines(titleOf(section), fontMetrics(), sectionSize(section) - 2 * sideInset);
}

// The narrower of the two lines at the best break between words, or the title on one line.
int WrappingHeader::wholeTitleWidth(int section) const {
    const QStringList words = titleOf(section).split(QLatin1Char(' '));
    const QFontMetrics metrics = fontMetrics();
    int least = metrics.horizontalAdvance(words.join(QLatin1Char(' ')));
    for (qsizetype split = 1; split < words.size(); ++split) {
        const int first = metrics.horizontalAdvance(words.mid(0, split).join(QLatin1Char(' ')));
        const int rest = metrics.horizontalAdvance(words.mid(split).join(QLatin1Char(' ')));
        least = std::min(least, std::max(first, rest));
    }
    // The ellipsis cut measures with rounding of its own; one pixel spares it.
    return least + 1 + 2 * sideInset;
}

int WrappingHeader::shownTitleHeight(int section) const {
    const qsizetype lines = shownTitle(section).count(QLatin1Char('\n')) + 1;
    return int(lines) * fontMetrics().lineSpacing() + 2 * topInset;
}

void WrappingHeader::paintSection(QPainter* painter, const QRect& rect, int section) const {
    painter->save();
    const AppColorScheme colors = ThemeGetter::colorScheme(this);
    painter->fillRect(rect, colors.surface);
    QColor text = colors.onSurfaceVariant;
    text.setAlphaF(0.5f);
    painter->setPen(text);
    const QRect room = rect.adjusted(sideInset, topInset, -sideInset, -topInset);
    const auto alignment =
        Qt::Alignment(model()->headerData(section, Qt::Horizontal, Qt::TextAlignmentRole).toInt());
    painter->drawText(room, int(alignment | Qt::TextWordWrap),
                      twoLines(titleOf(section), painter->fontMetrics(), room.width()));
    painter->restore();
}

QString WrappingHeader::titleOf(int section) const {
    return model() ? model()->headerData(section, Qt::Horizontal).toString() : QString();
}
