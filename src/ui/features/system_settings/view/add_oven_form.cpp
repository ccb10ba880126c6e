/*
 * Builds the oven form from a Setup, fills it from the initial oven if there is one, and hands an
 * Oven to the callback once the input passes the check. The texts stay in their inputs until
 * save() reads them, while the moment and the store are held in m_moment and m_storeId, which the
 * pickers and the store choice change. The two boxes for date and time only display m_moment.
 */
#include "ui/features/system_settings/view/add_oven_form.h"

#include "core/features/system_settings/utils/oven_form_check.h"
#include "ui/shared/admin/record_choice.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/moment_picker_dialog.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/molecules/form_control.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// Both limits count from the day the form holds when the picker opens, not from today: 2024-06-15
// allows 2019-06-17 to 2025-06-15.
constexpr int daysBack = 1825;
constexpr int daysAhead = 365;

const QString datePattern = QStringLiteral("yyyy-MM-dd");
const QString timePattern = QStringLiteral("HH:mm");

// The picked part replaces its own; seconds and smaller become 0.
QDateTime withDay(const QDateTime& moment, QDate day) {
    // The result is in local time: 14:30:45 moved to another day becomes 14:30:00 of that day.
    return QDateTime(day, QTime(moment.time().hour(), moment.time().minute()));
}
QDateTime withClock(const QDateTime& moment, QTime clock) {
    return QDateTime(moment.date(), QTime(clock.hour(), clock.minute()));
}
} // namespace

AddOvenForm::AddOvenForm(Setup setup, std::function<void(Oven)> onSave, QWidget* parent)
    : QWidget(parent)
    , m_setup(std::move(setup))
    , m_onSave(std::move(onSave))
    , m_error(new QLabel(this)) {
    setObjectName(QStringLiteral("addOvenForm"));
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    const TextInput::Options options{.readOnly = !m_setup.editable};
    m_name = new TextInput(texts.description(), QString(), options, this);
    m_name->setObjectName(QStringLiteral("ovenName"));
    m_ip = new TextInput(texts.ovenIP(), QString(), options, this);
    m_ip->setObjectName(QStringLiteral("ovenIp"));
    m_serial = new TextInput(texts.serialNumber(), QString(), options, this);
    m_serial->setObjectName(QStringLiteral("ovenSerialNumber"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (TextInput* input : {m_name, m_ip, m_serial}) {
        input->setEnabled(m_setup.editable);
        column->addWidget(input);
    }
    // momentBox() adds its control to layout(), so the column must already be set on the form. The
    // order of the calls is the order on the screen.
    m_date = momentBox(texts.installationDate(), QStringLiteral("installationDate"));
    m_time = momentBox(texts.installationTime(), QStringLiteral("installationTime"));
    // The returned task is dropped: a QCoro task starts at once and runs on without its handle.
    connect(m_date, &QPushButton::clicked, this, [this] { pickDate(); });
    connect(m_time, &QPushButton::clicked, this, [this] { pickTime(); });

    if (m_setup.editable) {
        m_store = new RecordChoice(this);
        m_store->setObjectName(QStringLiteral("storeChoice"));
        connect(m_store, &RecordChoice::changed, this, [this](std::optional<qint64> id) {
            // save() reads m_storeId and not the choice widget, so each change has to be copied
            // here.
            m_storeId = id;
            showError(std::nullopt);
        });
        column->addWidget(new FormControl(texts.store(), m_store, this));
    } else {
        m_storeLine = new QLabel(this);
        m_storeLine->setObjectName(QStringLiteral("storeLine"));
        m_storeLine->setTextFormat(Qt::PlainText);
        column->addWidget(m_storeLine);
    }

    m_error->setObjectName(QStringLiteral("formError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setAlignment(Qt::AlignCenter);
    QPalette palette = m_error->palette();
    palette.setColor(QPalette::WindowText, ThemeGetter::colorScheme(parent).error);
    m_error->setPalette(palette);
    column->addWidget(m_error);
    if (m_setup.editable) {
        m_save = new FilledButton(texts.save(), this);
        m_save->setObjectName(QStringLiteral("saveButton"));
        connect(m_save, &QPushButton::clicked, this, &AddOvenForm::save);
        column->addWidget(m_save, 0, Qt::AlignRight);
    }
    column->addStretch();

    // fill() comes first because it sets m_storeId, which setRecords() is given, and m_moment,
    // which showMoment() prints. Without an initial oven the store stays unset and the moment is
    // the one at which the form was built.
    if (m_setup.initial)
        fill(*m_setup.initial);
    if (m_store)
        m_store->setRecords(m_setup.stores, m_storeId);
    showMoment();
    showError(m_setup.initialError);
}

QPushButton* AddOvenForm::momentBox(const QString& label, const QString& objectName) {
    auto* box = new QPushButton(this);
    box->setObjectName(objectName);
    // A disabled button sends no clicks, so a read-only form shows the moment but opens no picker.
    box->setEnabled(m_setup.editable);
    // Drawn as a text field that opens its picker.
    box->setProperty("fieldBox", true);
    box->setCursor(Qt::PointingHandCursor);
    layout()->addWidget(new FormControl(label, box, this));
    return box;
}

void AddOvenForm::fill(const Oven& oven) {
    m_name->setText(oven.name);
    m_ip->setText(oven.ip);
    m_serial->setText(oven.serialNumber);
    // An oven without an installation date takes the present moment, which save() then passes on
    // like a chosen one.
    m_moment = oven.installationDate.value_or(QDateTime::currentDateTime());
    m_storeId = oven.storeId;
    // The line exists in the read-only form only. The name comes from the stores of the setup, and
    // an id not found there leaves the line empty.
    if (m_storeLine) {
        const auto store =
            std::find_if(m_setup.stores.cbegin(), m_setup.stores.cend(),
                         [this](const Store& listed) { return listed.id == m_storeId; });
        m_storeLine->setText(store == m_setup.stores.cend() ? QString() : store->name);
    }
    for (TextInput* input : {m_name, m_ip, m_serial})
        connect(input, &TextInput::textChanged, this, [this] { showError(std::nullopt); });
}

QCoro::Task<> AddOvenForm::pickDate() {
    // The form can be destroyed while the picker is open, so its members may be touched after the
    // wait only if this pointer is still set. A picker closed without a choice leaves the moment
    // as it was.
    const QPointer<AddOvenForm> alive(this);
    const QDate day = m_moment.date();
    QCoro::Task<std::optional<QDate>> asked =
        MomentPickerDialog::pickDate(this, LocalizationsGetter::of(this).installationDate(), day,
                                     day.addDays(-daysBack), day.addDays(daysAhead));
    const std::optional<QDate> picked = co_await std::move(asked);
    if (!picked || !alive)
        co_return;
    m_moment = withDay(m_moment, *picked);
    showMoment();
}

QCoro::Task<> AddOvenForm::pickTime() {
    const QPointer<AddOvenForm> alive(this);
    QCoro::Task<std::optional<QTime>> asked = MomentPickerDialog::pickTime(
        this, LocalizationsGetter::of(this).installationTime(), m_moment.time());
    const std::optional<QTime> picked = co_await std::move(asked);
    if (!picked || !alive)
        co_return;
    // Only the clock part is replaced: 2024-06-15 14:30 with 08:05 picked becomes 2024-06-15
    // 08:05.
    m_moment = withClock(m_moment, *picked);
    showMoment();
}

void AddOvenForm::showMoment() {
    m_date->setText(m_moment.toString(datePattern));
    m_time->setText(m_moment.toString(timePattern));
}

void AddOvenForm::showError(std::optional<QString> text) {
    // The text and the label change together, so errorText() has a value exactly while the label
    // is meant to show. std::nullopt clears the text and hides the label.
    m_errorText = std::move(text);
    m_error->setText(m_errorText.value_or(QString()));
    m_error->setVisible(m_errorText.has_value());
}

void AddOvenForm::save() {
    const OvenFormInput input{.name = m_name->text(),
                              .ip = m_ip->text(),
                              .serialNumber = m_serial->text(),
                              .storeId = m_storeId,
                              .installationDate = m_moment};
    // Only the first error is shown, and the callback is not called until none is left.
    if (const auto error = input.firstError()) {
        showError(OvenFormInput::errorText(*error, LocalizationsGetter::of(this)));
        return;
    }
    // The id of the initial oven is passed on so that an edit names the same record; a form begun
    // empty passes none.
    m_onSave(input.toOven(m_setup.initial ? m_setup.initial->id : std::nullopt));
}
