#pragma once

#include "core/features/category/cubit/state/menu_row.h"

#include <QColor>
#include <QWidget>

#include <optional>

class ElidedLabel;

// The look of dragged menu rows, following the pointer: a raised card in the given colour,
// as small as its content, titled with the row's label or, for a batch, with the description
// of what it brings. A category row starts with the (inert) expand arrow.
class HierarchyDragWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int maximumWidth = 360;

    HierarchyDragWidget(const std::optional<MenuRow>& item,
                        const std::optional<QString>& description, const QColor& colour,
                        QWidget* parent = nullptr);

    QString title() const;
    bool showsExpandArrow() const { return m_showsArrow; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
    bool m_showsArrow;
    ElidedLabel* m_title;
};
