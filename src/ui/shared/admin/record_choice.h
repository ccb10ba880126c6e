#pragma once

#include "ui/shared/widgets/atoms/dropdown_input.h"

#include <QList>
#include <QVariantMap>

#include <optional>

// A dropdown over records with an id and a name (roles, stores): each entry shows the
// record's name, "-" without one, and stands for its id.
class RecordChoice : public DropdownInput {
    Q_OBJECT
public:
    explicit RecordChoice(QWidget* parent = nullptr);

    template <typename Record>
    void setRecords(const QList<Record>& records, std::optional<qint64> selectedId) {
        QVariantList items;
        for (const Record& record : records)
            items.append(entry(record.id, record.name));
        setItems(items, selectedId);
    }

private:
    static QVariantMap entry(qint64 id, const QString& name);
};
