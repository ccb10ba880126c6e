#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

// The add and edit flows and the delete confirmation that every administration page runs.
// Each stops quietly once the page that started it is gone.
namespace admin_flows {

template <typename Record>
using OpenDialog = std::function<QCoro::Task<std::optional<Record>>(
    const std::optional<Record>& initial, const std::optional<QString>& error)>;
template <typename Record>
using Save = std::function<QCoro::Task<bool>(const Record& record)>;

// Opens the dialog with the initial record and error; a refused save opens it again with the
// record as entered and the holder's error of that moment, until a save succeeds or the user
// closes the dialog.
template <typename Record>
QCoro::Task<> runEditLoop(QPointer<QWidget> page, std::optional<Record> initial,
                          std::optional<QString> error, OpenDialog<Record> open, Save<Record> save,
                          std::function<std::optional<QString>()> holderError) {
    while (page) {
        const std::optional<Record> entered = co_await open(initial, error);
        if (!entered || !page)
            co_return;
        const bool saved = co_await save(*entered);
        if (saved || !page)
            co_return;
        initial = entered;
        error = holderError();
    }
}

// The error dialog of a delete that the page refuses before asking anything.
QCoro::Task<> showRefusal(QWidget* context, const QString& text);

// The plain confirmation, or with a name the one that asks for the name to be typed; true
// once the user confirmed.
QCoro::Task<bool> confirmDelete(QWidget* context, const std::optional<QString>& nameToType);

} // namespace admin_flows
