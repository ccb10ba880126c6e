/*
 * Lets the user pick a date or a time in a dialog that is the same for both except for the picker
 * widget. pickDate and pickTime each build their widget and pass it to the private constructor
 * with a function that reads its value as a QVariant. OK sends that value through finishWith, and
 * answerOf turns it into the optional the caller awaits.
 */
#include "ui/shared/dialogs/moment_picker_dialog.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/utils/unfocused_wheel_guard.h"
#include "ui/shared/widgets/atoms/filled_button.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QTimeEdit>
#include <QVBoxLayout>

MomentPickerDialog::MomentPickerDialog(const QString& title, QWidget* picker,
                                       std::function<QVariant()> picked, QWidget* parent)
    : TitledDialog(title, TitleRow::Plain, parent)
    , m_ok(new FilledButton(QString(), this))
    , m_cancel(new QPushButton(this)) {
    setObjectName(QStringLiteral("MomentPickerDialog"));
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setText(texts.ok());
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_cancel->setText(texts.cancel());
    // The function is copied into the connection because it must outlive the constructor's
    // parameter. It runs at the click, so it reads what is picked then and not the value the
    // dialog opened on.
    connect(m_ok, &QPushButton::clicked, this, [this, picked] { finishWith(picked()); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* body = new QWidget(this);
    // The body takes ownership of the picker, which arrives without a parent. The pointer captured
    // in the reading function therefore stays valid while the body lives.
    picker->setParent(body);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_ok);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(picker);
    column->addLayout(buttons);
    setBody(body);
    setInitialFocus(picker);
}

// The title is a reference, so it has to be used up before the co_await, as it is here by the
// constructor.
QCoro::Task<std::optional<QDate>> MomentPickerDialog::pickDate(QWidget* context,
                                                               const QString& title, QDate current,
                                                               QDate first, QDate last) {
    auto* calendar = new QCalendarWidget;
    calendar->setObjectName(QStringLiteral("calendar"));
    // The range comes before the selection, so that a current date outside it is moved to the
    // nearer end: with a first day of 10 May, 3 May opens on 10 May.
    calendar->setDateRange(first, last);
    calendar->setSelectedDate(current);
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto* dialog = new MomentPickerDialog(
        title, calendar, [calendar] { return QVariant(calendar->selectedDate()); }, context);
    dialog->m_calendar = calendar;
    co_return co_await answerOf<QDate>(dialog);
}

QCoro::Task<std::optional<QTime>>
MomentPickerDialog::pickTime(QWidget* context, const QString& title, QTime current) {
    // Seconds are dropped because the field does not show them: 14:35:50 opens as 14:35:00, and OK
    // without a change returns 14:35:00.
    auto* edit = new QTimeEdit(QTime(current.hour(), current.minute()));
    edit->setObjectName(QStringLiteral("timeEdit"));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    UnfocusedWheelGuard::protect(edit);
    auto* dialog = new MomentPickerDialog(
        title, edit, [edit] { return QVariant(edit->time()); }, context);
    dialog->m_timeEdit = edit;
    co_return co_await answerOf<QTime>(dialog);
}
