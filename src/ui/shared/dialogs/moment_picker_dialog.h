#pragma once

#include "ui/shared/dialogs/titled_dialog.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QTime>

#include <functional>
#include <optional>

class QCalendarWidget;
class QTimeEdit;

// The date and the time pickers: the picker under the title, Cancel and OK below it. OK
// gives the picked value; Cancel and the close button give none.
class MomentPickerDialog : public TitledDialog {
    Q_OBJECT
public:
    // Opens on current; only the days from first to last can be picked.
    static QCoro::Task<std::optional<QDate>> pickDate(QWidget* context, const QString& title,
                                                      QDate current, QDate first, QDate last);
    // Hours and minutes, opened on current.
    static QCoro::Task<std::optional<QTime>> pickTime(QWidget* context, const QString& title,
                                                      QTime current);

    // nullptr in the picker of the other kind.
    QCalendarWidget* calendar() const { return m_calendar; }
    QTimeEdit* timeEdit() const { return m_timeEdit; }
    QPushButton* okButton() const { return m_ok; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    MomentPickerDialog(const QString& title, QWidget* picker, std::function<QVariant()> picked,
                       QWidget* parent);

    QCalendarWidget* m_calendar = nullptr;
    QTimeEdit* m_timeEdit = nullptr;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
