/*
 * Builds a panel of labelled setting rows and keeps it in step with the cubit. A derived
 * constructor hands its rows to setRows(), which wraps each control in a FormControl, connects its
 * picks to the row's cubit update, lays the rows out and fills in texts and values. From then on a
 * stateChanged signal runs render() and a language change runs retranslate(). m_rows and
 * m_rowWidgets run in parallel, so one index means the same row in both.
 */
#include "ui/features/oven_settings/view/settings/oven_settings_group.h"

#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/widgets/atoms/plain_scroll_area.h"
#include "ui/shared/widgets/molecules/flow_layout.h"
#include "ui/shared/widgets/molecules/form_control.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int rowSpacing = 16;

} // namespace

OvenSettingsGroup::OvenSettingsGroup(OvenSettingsCubit& cubit, SettingsForm form, KeyText title,
                                     QWidget* parent)
    : PrimaryContainer(new QWidget, std::nullopt, parent)
    , m_cubit(cubit)
    , m_form(form)
    , m_title(title) {
    auto* body = new QVBoxLayout(child());
    body->setContentsMargins(0, 0, 0, 0);
    // A state that arrives before setRows() finds m_rows empty, so render() then does nothing.
    connect(&m_cubit, &CubitBase::stateChanged, this, &OvenSettingsGroup::render);
}

QList<SettingControl*> OvenSettingsGroup::controls() const {
    QList<SettingControl*> controls;
    for (const Row& row : m_rows)
        controls.append(row.control);
    return controls;
}

SettingControl* OvenSettingsGroup::control(SettingControl::Setting setting) const {
    for (const Row& row : m_rows) {
        if (row.control->setting() == setting)
            return row.control;
    }
    return nullptr;
}

// Call it once, from the derived constructor: m_rows is replaced but m_rowWidgets is appended to,
// so a second call would break the pairing by index.
void OvenSettingsGroup::setRows(const QList<Row>& rows, Arrangement arrangement) {
    m_rows = rows;
    const QFont bold = ThemeGetter::font(this, ThemeGetter::textTheme(this).bodyMedium.bold());
    for (const Row& row : rows) {
        auto* field = new FormControl(QString(), row.control);
        field->labelWidget()->setFont(bold);
        m_rowWidgets.append(field);
        // The lambda keeps the cubit's address and a copy of the member pointer, not row itself,
        // which refers into the caller's list and may be gone when a pick arrives.
        connect(row.control, &SettingControl::changed, this,
                [cubit = &m_cubit, update = row.update](qint64 value) {
                    std::invoke(update, cubit, value);
                });
    }
    auto* body = static_cast<QVBoxLayout*>(child()->layout());
    body->addWidget(arrange(m_rowWidgets, arrangement));
    // The scrolling column takes the group's height; a pair keeps to the top.
    if (arrangement == Arrangement::pair)
        body->addStretch();
    // The fields were made with empty labels, so texts and stored values are filled in once here,
    // without waiting for a signal.
    retranslate();
    render();
}

QWidget* OvenSettingsGroup::arrange(const QList<FormControl*>& rows, Arrangement arrangement) {
    auto* holder = new QWidget;
    if (arrangement == Arrangement::pair && m_form == SettingsForm::wide) {
        // Side by side, or one under the other in a narrow group.
        auto* pair = new FlowLayout(holder, Qt::AlignLeft);
        // One column per row: two settings give two equal columns.
        pair->setUniformColumns(int(rows.size()));
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(rowSpacing);
        for (FormControl* row : rows)
            pair->addWidget(row);
        return holder;
    }
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowSpacing);
    for (FormControl* row : rows)
        layout->addWidget(row, 0, Qt::AlignTop);
    // A pair in the narrow form is stacked like the scrolling column but gets no scroll area.
    if (arrangement == Arrangement::pair)
        return holder;
    layout->addStretch();
    auto* scroll = new PlainScrollArea(holder);
    scroll->setObjectName(QStringLiteral("settingsScrollArea"));
    return scroll;
}

void OvenSettingsGroup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PrimaryContainer::changeEvent(event);
}

void OvenSettingsGroup::render() {
    // Without settings the controls keep the values they last showed.
    const std::optional<OvenSettings>& settings = m_cubit.state().ovenSettings;
    if (!settings)
        return;
    for (const Row& row : std::as_const(m_rows))
        row.control->display(*settings);
}

void OvenSettingsGroup::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // A null title key gives nullopt, not an empty string, so the panel is told it has no title.
    setTitle(m_title ? std::optional<QString>((texts.*m_title)()) : std::nullopt);
    for (qsizetype index = 0; index < m_rows.size(); ++index) {
        m_rowWidgets.at(index)->setLabel((texts.*m_rows.at(index).label)());
        m_rows.at(index).control->retranslate(texts);
    }
}
