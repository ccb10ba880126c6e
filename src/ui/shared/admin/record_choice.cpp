/*
 * Feeds DropdownInput with maps that entry writes and the two constructor callbacks read back
 * under the same keys.
 */
#include "ui/shared/admin/record_choice.h"

RecordChoice::RecordChoice(QWidget* parent)
    : DropdownInput(
          {}, std::nullopt,
          [](const QVariant& item, int) -> std::optional<qint64> {
              // toLongLong gives 0 when the id is absent, so this never returns nullopt.
              return item.toMap().value(QStringLiteral("id")).toLongLong();
          },
          [](const QVariant& item) {
              return item.toMap().value(QStringLiteral("name")).toString();
          },
          parent) {}

QVariantMap RecordChoice::entry(qint64 id, const QString& name) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("name"), name.isEmpty() ? QStringLiteral("-") : name}};
}
