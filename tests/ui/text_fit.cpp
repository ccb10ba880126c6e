#include "text_fit.h"

#include "ui/features/oven/view/widgets/oven_drawer_button.h"
#include "ui/shared/admin/wrapping_header.h"
#include "ui/shared/widgets/atoms/elided_label.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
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
int longestWord(const QFontMetrics& metrics, const QString& text) {
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int longest = 0;
    qsizetype start = 0;
    while (breaks.toNextBoundary() != -1) {
        const qsizetype end = breaks.position();
        const QString run = text.mid(start, end - start).trimmed();
        longest = std::max(longest, metrics.horizontalAdvance(run));
        start = end;
    }
    return longest;
}

int longestWord(const QLabel& label) {
    return longestWord(label.fontMetrics(), label.text());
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

// A radio button may ask for more than its text so that a row of them lines up; its text
// needs what its least size gives.
QString buttonNeed(const QAbstractButton& button) {
    if (button.hasHeightForWidth() && button.height() < button.heightForWidth(button.width()))
        return tooLow(button.heightForWidth(button.width()));
    const int needed = qobject_cast<const QRadioButton*>(&button) ? button.minimumSizeHint().width()
                                                                  : button.sizeHint().width();
    if (!button.text().isEmpty() && button.width() < needed)
        return tooNarrow(needed);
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

// A heading in its section: the style's margins and padding around the text, which stays on
// one line unless the model asks for it to wrap at its words.
QString sectionNeed(const QHeaderView& header, int section) {
    const QAbstractItemModel& model = *header.model();
    const QString text = model.headerData(section, header.orientation()).toString();
    if (text.isEmpty())
        return {};
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.text = text;
    const QSize whole =
        header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header);
    const QFontMetrics& metrics = option.fontMetrics;
    const int width = header.sectionSize(section);
    const int alignment =
        model.headerData(section, header.orientation(), Qt::TextAlignmentRole).toInt();
    if (!(alignment & Qt::TextWordWrap))
        return width < whole.width() ? tooNarrow(whole.width()) : QString();
    const int overhead = whole.width() - metrics.horizontalAdvance(text);
    const int room = width - overhead;
    if (room < longestWord(metrics, text))
        return tooNarrow(longestWord(metrics, text) + overhead);
    const int lines =
        metrics.boundingRect(QRect(0, 0, room, QWIDGETSIZE_MAX), Qt::TextWordWrap, text).height();
    const int height = lines + whole.height() - metrics.height();
    return header.height() < height ? tooLow(height) : QString();
}

// A header that draws its titles itself says what it draws: every letter, on lines that
// fit its height.
QString wrappingSectionNeed(const WrappingHeader& header, int section) {
    const QString title = header.model()->headerData(section, header.orientation()).toString();
    const QString shown = header.shownTitle(section);
    // A hyphen that marks a break inside a word is not a letter of the title.
    if (letters(shown).remove('-') != letters(title).remove('-'))
        return QStringLiteral("cut to \"%1\"").arg(shown);
    const int height = int(shown.count('\n') + 1) * header.fontMetrics().lineSpacing();
    return header.height() < height ? tooLow(height) : QString();
}

void appendCutHeadings(const QHeaderView& header, QStringList& cut) {
    if (!header.model())
        return;
    const auto* wrapping = qobject_cast<const WrappingHeader*>(&header);
    for (int section = 0; section < header.count(); ++section) {
        if (header.isSectionHidden(section) || header.sectionSize(section) == 0)
            continue;
        const QString need =
            wrapping ? wrappingSectionNeed(*wrapping, section) : sectionNeed(header, section);
        if (!need.isEmpty())
            cut.append(
                QStringLiteral("%1 heading \"%2\" is %3x%4, %5")
                    .arg(header.parentWidget()->objectName(),
                         header.model()->headerData(section, header.orientation()).toString())
                    .arg(header.sectionSize(section))
                    .arg(header.height())
                    .arg(need));
    }
}

// A cell's text as the table's delegate lays it out in the cell: a word wider than the cell, or
// more lines than its height, is cut when it is drawn.
QString cellNeed(const QTableView& table, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(&table);
    option.widget = &table;
    option.rect = table.visualRect(index);
    if (table.wordWrap())
        option.features |= QStyleOptionViewItem::WrapText;
    const QSize need = table.itemDelegateForIndex(index)->sizeHint(option, index);
    if (need.width() > option.rect.width())
        return tooNarrow(need.width());
    return need.height() > option.rect.height() ? tooLow(need.height()) : QString();
}

// Every row of a shown table counts: the ones under the last shown row are a scroll away.
void appendCutCells(const QTableView& table, QStringList& cut) {
    const QAbstractItemModel* model = table.model();
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(table.rootIndex()); ++row) {
        for (int column = 0; column < model->columnCount(table.rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, table.rootIndex());
            const QString text = index.data().toString();
            if (table.isRowHidden(row) || table.isColumnHidden(column) || text.isEmpty())
                continue;
            const QString need = cellNeed(table, index);
            if (!need.isEmpty())
                cut.append(QStringLiteral("%1 cell \"%2\" is %3x%4, %5")
                               .arg(table.objectName(), text)
                               .arg(table.columnWidth(column))
                               .arg(table.rowHeight(row))
                               .arg(need));
        }
    }
}

} // namespace

QStringList cutTexts(const QWidget* root) {
    QStringList cut;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->window() != root->window())
            continue;
        if (const auto* header = qobject_cast<const QHeaderView*>(widget))
            appendCutHeadings(*header, cut);
        if (const auto* table = qobject_cast<const QTableView*>(widget))
            appendCutCells(*table, cut);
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
