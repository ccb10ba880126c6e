/*
 * Divides the width of a bar among its texts and cuts the texts to match. shareBarRoom() first
 * hides parts until the minimums and overheads fit, then finds by binary search one common width,
 * the level, to which the longer texts are cut. Results keep the order of the parts, so callers
 * can match them by index.
 */
#include "ui/features/oven/view/widgets/bar_text_room.h"

#include <QFontMetrics>

#include <algorithm>
#include <optional>

namespace {

constexpr qsizetype barTextLimit = 256;

int widthAt(const BarTextRoom& part, int level) {
    // The lower bound is capped at natural because std::clamp needs its bounds in order: a text of
    // 30 with a minimum of 50 simply gets 30.
    return std::clamp(level, std::min(part.minimum, part.natural), part.natural);
}

// The sum of the shown parts' widths when every text is cut to level.
int widthsAt(const QList<BarTextRoom>& parts, const QList<bool>& shown, int level) {
    int sum = 0;
    for (qsizetype index = 0; index < parts.size(); ++index) {
        if (shown[index])
            sum += widthAt(parts[index], level);
    }
    return sum;
}

int overheads(const QList<BarTextRoom>& parts, const QList<bool>& shown) {
    int sum = 0;
    for (qsizetype index = 0; index < parts.size(); ++index) {
        if (shown[index])
            sum += parts[index].overhead;
    }
    return sum;
}

// On equal hide orders the earlier part goes first; nothing is returned once only parts with order
// 0 are left.
std::optional<qsizetype> nextToHide(const QList<BarTextRoom>& parts, const QList<bool>& shown) {
    std::optional<qsizetype> next;
    for (qsizetype index = 0; index < parts.size(); ++index) {
        if (shown[index] && parts[index].hideOrder > 0 &&
            (!next || parts[index].hideOrder < parts[*next].hideOrder))
            next = index;
    }
    return next;
}

} // namespace

QList<int> shareBarRoom(const QList<BarTextRoom>& parts, int budget) {
    QList<bool> shown(parts.size(), true);
    // Level 0 yields every shown part's minimum.
    while (overheads(parts, shown) + widthsAt(parts, shown, 0) > budget) {
        const std::optional<qsizetype> hide = nextToHide(parts, shown);
        if (!hide)
            break;
        shown[*hide] = false;
    }
    const int room = budget - overheads(parts, shown);
    int longest = 0;
    for (const BarTextRoom& part : parts)
        longest = std::max(longest, part.natural);
    // The highest level at which the shown texts still fit.
    int low = 0;
    int high = longest;
    while (low < high) {
        // Rounded up so that the search ends: with low 3 and high 4, rounding down would give 3
        // again and again.
        const int middle = (low + high + 1) / 2;
        if (widthsAt(parts, shown, middle) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    QList<int> widths(parts.size(), 0);
    int left = room - widthsAt(parts, shown, low);
    for (qsizetype index = 0; index < parts.size(); ++index) {
        if (!shown[index])
            continue;
        widths[index] = widthAt(parts[index], low);
        // The pixels below one level step go to the first cut texts.
        if (left > 0 && widths[index] == low && low < parts[index].natural) {
            // With natural widths 100, 80 and 30, minimums of 10 and a room of 151, the level is
            // 60 and one pixel is left, so the widths become 61, 60 and 30.
            ++widths[index];
            --left;
        }
    }
    return widths;
}

QString cutToWidth(const QFontMetrics& metrics, const QString& text, int width) {
    if (width >= metrics.horizontalAdvance(text))
        return text;
    return metrics.elidedText(text, Qt::ElideRight, width);
}

QString boundedForBar(const QString& text) {
    return text.size() <= barTextLimit ? text : text.left(barTextLimit) + QChar(0x2026);
}
