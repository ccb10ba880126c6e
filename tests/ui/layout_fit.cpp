/*
 * Checks a laid-out widget tree for geometry problems and reports them as lines of text; an empty
 * list means that none were found. The three list-returning checks walk the descendants of a root,
 * skip what is not visible or belongs to another window, and append one line per finding. Overlaps
 * are sought layout by layout, so two widgets are compared only if one layout, directly or through
 * nested ones, holds both. The geometries must be settled before the call, since nothing here
 * activates a layout.
 */
#include "layout_fit.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QGridLayout>
#include <QLayout>
#include <QScrollBar>
#include <QStackedLayout>
#include <QWidget>

#include <optional>

namespace {

QString at(const QRect& rect) {
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

// A dialog or popup parented below root is found as its descendant but has a window of its own,
// where its position says nothing about root's layout.
bool isShownIn(const QWidget* widget, const QWidget* root) {
    return widget->isVisible() && widget->window() == root->window();
}

// Where an item of a layout is drawn: a widget's geometry, a nested layout's widgets together;
// nothing for a hidden widget or a spacer.
std::optional<QRect> extentOf(QLayoutItem* item) {
    if (QWidget* widget = item->widget()) {
        if (widget->isHidden() || widget->isWindow() || widget->geometry().isEmpty())
            return std::nullopt;
        return widget->geometry();
    }
    // A nested layout counts as the bounding box of its drawn widgets, not as its own geometry,
    // which may include empty space. Widgets at 0,0 10x10 and 20,0 10x10 give 0,0 30x10.
    QLayout* layout = item->layout();
    if (!layout)
        return std::nullopt;
    std::optional<QRect> extent;
    for (int index = 0; index < layout->count(); ++index) {
        if (const std::optional<QRect> part = extentOf(layout->itemAt(index)))
            extent = extent ? extent->united(*part) : *part;
    }
    return extent;
}

// Needs an item that holds a widget or a layout; a spacer has neither and would be a null
// dereference. Callers pass only items for which extentOf found a rectangle, which rules spacers
// out.
QString nameOf(QLayoutItem* item) {
    if (QWidget* widget = item->widget())
        return describe(widget);
    return QStringLiteral("(%1)").arg(item->layout()->metaObject()->className());
}

struct Placed {
    QLayoutItem* item;
    QRect extent;
    QRect cells; // in a grid, the cells it spans
};

// Columns become x and rows y, so an item in row 1, column 0 that spans two columns is 0,1 2x1.
// Outside a grid the rectangle is null, and a null QRect intersects nothing, so there the
// exemption for shared cells does not apply.
QRect cellsOf(const QLayout* layout, int index) {
    const auto* grid = qobject_cast<const QGridLayout*>(layout);
    if (!grid)
        return {};
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    return {column, row, columns, rows};
}

void overlapsIn(QLayout* layout, QStringList& found) {
    // A stack shows one page at a time, or all of them on purpose.
    if (qobject_cast<QStackedLayout*>(layout))
        return;
    QList<Placed> placed;
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (const std::optional<QRect> extent = extentOf(item))
            placed.append({item, *extent, cellsOf(layout, index)});
        // QWidget::layout() gives only the outermost layout, so nested ones are reached by this
        // recursion and report their own overlaps.
        if (QLayout* nested = item->layout())
            overlapsIn(nested, found);
    }
    for (qsizetype first = 0; first < placed.size(); ++first) {
        for (qsizetype second = first + 1; second < placed.size(); ++second) {
            // Items that share a cell of a grid are layers on purpose.
            if (!placed[first].extent.intersects(placed[second].extent) ||
                placed[first].cells.intersects(placed[second].cells))
                continue;
            // One arg call with all the strings fills the markers in a single pass, so a percent
            // sign in an object name is not taken for a marker.
            found.append(QStringLiteral("%1 at %2 overlaps %3 at %4 in %5")
                             .arg(nameOf(placed[first].item), at(placed[first].extent),
                                  nameOf(placed[second].item), at(placed[second].extent),
                                  describe(layout->parentWidget())));
        }
    }
}

// Searches nested layouts too, because their widgets are children of the widget that owns the
// outermost layout. A child placed by hand is not found, and widgetsCutByParent leaves it out.
bool holds(const QLayout* layout, const QWidget* widget) {
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget() == widget || (item->layout() && holds(item->layout(), widget)))
            return true;
    }
    return false;
}

} // namespace

QRect shownPart(const QWidget* widget, const QRect& screen) {
    const QWidget* window = widget->window();
    QRect shown(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // The loop ends before the window, whose own rectangle is applied last. A widget 100 wide at x
    // 50 in a parent 80 wide keeps 30; with nothing left the result is empty.
    for (const QWidget* ancestor = widget->parentWidget(); ancestor && ancestor != window;
         ancestor = ancestor->parentWidget())
        shown &= QRect(ancestor->mapTo(window, QPoint(0, 0)), ancestor->size());
    return shown & window->rect() & screen;
}

QStringList overlappingSiblings(const QWidget* root) {
    QStringList found;
    // findChildren returns descendants only, so root is added by hand to have its own layout
    // checked.
    QList<const QWidget*> widgets{root};
    for (const QWidget* child : root->findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        if (isShownIn(widget, root) && widget->layout())
            overlapsIn(widget->layout(), found);
    }
    return found;
}

QStringList widgetsCutByParent(const QWidget* root) {
    QStringList found;
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (!isShownIn(widget, root) || widget->isWindow() || widget->geometry().isEmpty() ||
            !parent || !parent->layout() || !holds(parent->layout(), widget) ||
            parent->rect().contains(widget->geometry()))
            continue;
        found.append(QStringLiteral("%1 at %2 is cut by %3 of %4x%5")
                         .arg(describe(widget), at(widget->geometry()), describe(parent))
                         .arg(parent->width())
                         .arg(parent->height()));
    }
    return found;
}

QStringList sidewaysScrolling(const QWidget* root) {
    QStringList found;
    for (const QAbstractScrollArea* area : root->findChildren<QAbstractScrollArea*>()) {
        if (!isShownIn(area, root))
            continue;
        const QScrollBar* bar = area->horizontalScrollBar();
        const bool table = qobject_cast<const QAbstractItemView*>(area);
        // A maximum above 0 means content beyond the view. Any item view counts as a table here
        // and is reported only while its bar is hidden.
        if (bar->maximum() > 0 && (!table || !bar->isVisible()))
            found.append(QStringLiteral("%1 (%2 wide) hides %3 px sideways%4")
                             .arg(describe(area))
                             .arg(area->viewport()->width())
                             .arg(bar->maximum())
                             .arg(table ? QStringLiteral(" with no scroll bar") : QString()));
    }
    return found;
}

QString describe(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("(none)");
    const QString type = QString::fromLatin1(widget->metaObject()->className());
    return widget->objectName().isEmpty() ? type : type + '#' + widget->objectName();
}
