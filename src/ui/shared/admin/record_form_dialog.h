#pragma once

#include "ui/shared/dialogs/titled_dialog.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

// The add and edit dialog of an administration page: the title in capitals with a close
// icon, a divider and the page's form. The form's save closes it with the record the form
// built; the close icon closes it with none.
template <typename Record>
class RecordFormDialog : public TitledDialog {
public:
    using OnSave = std::function<void(Record)>;
    using FormFactory = std::function<QWidget*(OnSave onSave, QWidget* parent)>;

    static QCoro::Task<std::optional<Record>> show(QWidget* context, const QString& title,
                                                   const FormFactory& makeForm,
                                                   BodyFit fit = BodyFit::Whole) {
        auto saved = std::make_shared<std::optional<Record>>();
        auto* dialog = new RecordFormDialog(title, context, fit);
        dialog->setObjectName(QStringLiteral("RecordFormDialog"));
        QWidget* form = makeForm(
            [dialog, saved](Record record) {
                *saved = std::move(record);
                dialog->finishWith(true);
            },
            dialog);
        form->setMinimumHeight(150);
        dialog->setBody(form);
        const std::optional<bool> closed = co_await answerOf<bool>(dialog);
        co_return closed ? *saved : std::nullopt;
    }

private:
    RecordFormDialog(const QString& title, QWidget* parent, BodyFit fit)
        : TitledDialog(title, TitleRow::Plain, parent, fit) {}
};
