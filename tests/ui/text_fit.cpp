#include "text_fit.h"

#include "ui/features/oven/view/widgets/oven_drawer_button.h"
#include "ui/shared/widgets/atoms/elided_label.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace {

// A text as shown and the room it would need; an empty need: it fits.
struct ShownText {
    QString text;
    QString need;
};

QString tooNarrow(int needed) {
    return QStringLiteral("needs %1 wide").arg(needed);
}

QString tooLow(int needed) {
    return QStringLiteral("needs %1 high").arg(needed);
}

// The widest run that a wrapped line cannot break: a word, or in Japanese a few characters,
// as the toolkit's line breaking finds them.
int longestWord(const QLabel& label) {
    const QString text = label.text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int longest = 0;
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const qsizetype end = breaks.position();
        const QString run = text.mid(start, end - start).trimmed();
        longest = std::max(longest, label.fontMetrics().horizontalAdvance(run));
        start = end;
    }
    return longest;
}

QString labelNeed(const QLabel& label) {
    if (label.text().isEmpty())
        return {};
    if (!label.wordWrap())
        return label.width() < label.sizeHint().width() ? tooNarrow(label.sizeHint().width())
                                                        : QString();
    if (label.contentsRect().width() < longestWord(label))
        return tooNarrow(longestWord(label));
    const int height = label.heightForWidth(label.width());
    return label.height() < height ? tooLow(height) : QString();
}

// Without blanks, so that a line broken between two Japanese characters compares equal.
QString letters(QString text) {
    return text.remove(QRegularExpression("\\s"));
}

QString clampedNeed(const LineClampLabel& label) {
    if (letters(label.shownLines().join(QString())) != letters(label.text()))
        return QStringLiteral("cut to \"%1\"").arg(label.shownLines().join(' '));
    const int height = label.heightForWidth(label.width());
    return label.height() < height ? tooLow(height) : QString();
}

QString buttonNeed(const QAbstractButton& button) {
    if (button.hasHeightForWidth() && button.height() < button.heightForWidth(button.width()))
        return tooLow(button.heightForWidth(button.width()));
    if (!button.text().isEmpty() && button.width() < button.sizeHint().width())
        return tooNarrow(button.sizeHint().width());
    return {};
}

QString drawerButtonNeed(const OvenDrawerButton& button) {
    if (button.isExpanded() &&
        letters(button.labelLines().join(QString())) != letters(button.label()))
        return QStringLiteral("cut to \"%1\"").arg(button.labelLines().join(' '));
    const int height = button.heightForWidth(button.width());
    return button.height() < height ? tooLow(height) : QString();
}

std::optional<ShownText> shownText(const QWidget& widget) {
    if (const auto* entry = qobject_cast<const OvenDrawerButton*>(&widget))
        return ShownText{entry->label(), drawerButtonNeed(*entry)};
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return ShownText{label->text(), labelNeed(*label)};
    if (const auto* elided = qobject_cast<const ElidedLabel*>(&widget)) {
        const bool cut = elided->shownText() != elided->text();
        return ShownText{elided->text(), cut ? tooNarrow(elided->sizeHint().width()) : QString()};
    }
    if (const auto* clamped = qobject_cast<const LineClampLabel*>(&widget))
        return ShownText{clamped->text(), clampedNeed(*clamped)};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return ShownText{button->text().isEmpty() ? button->accessibleName() : button->text(),
                         buttonNeed(*button)};
    return std::nullopt;
}

} // namespace

QStringList cutTexts(const QWidget* root) {
    QStringList cut;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != root->window())
            continue;
        const std::optional<ShownText> shown = shownText(*widget);
        if (shown && !shown->need.isEmpty())
            cut.append(QStringLiteral("%1 \"%2\" is %3x%4, %5")
                           .arg(widget->objectName(), shown->text)
                           .arg(widget->width())
                           .arg(widget->height())
                           .arg(shown->need));
    }
    return cut;
}

void settleLayouts() {
    for (int round = 0; round < 8; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}
