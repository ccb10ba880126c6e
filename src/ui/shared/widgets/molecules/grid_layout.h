#pragma once

#include "core/foundation/utils/split_into_runs.h"

#include <QVBoxLayout>
#include <QWidget>

#include <functional>

// Items cut, in order, into runs of a fixed length (the last may be shorter); the row
// builder turns each run into one row, stacked from the top.
class GridLayout : public QWidget {
    Q_OBJECT
public:
    template <typename T>
    GridLayout(int itemsPerRow, const QList<T>& items,
               const std::function<QWidget*(const QList<T>& run)>& rowBuilder,
               QWidget* parent = nullptr)
        : QWidget(parent) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        for (const QList<T>& run : splitIntoRuns(items, itemsPerRow))
            column->addWidget(rowBuilder(run));
    }

    int rowCount() const { return layout()->count(); }
};
