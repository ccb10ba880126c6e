/*
 * Shows five text inputs and a save button, and passes the typed values to a callback once the
 * name is accepted. The inputs sit in an array whose index ties together labels, object names,
 * initial values and the result. One label below them shows either the translated error of an
 * earlier attempt or the name error from save.
 */
#include "ui/shared/admin/address_form.h"

#include "ui/shared/admin/form_error_label.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QVBoxLayout>

namespace {
constexpr int errorLines = 3;
} // namespace

AddressForm::AddressForm(Texts texts, std::optional<AddressFormInput> initial,
                         std::optional<QString> initialError,
                         std::function<void(AddressFormInput)> onSave, QWidget* parent)
    : QWidget(parent)
    , m_texts(std::move(texts))
    , m_onSave(std::move(onSave))
    , m_error(new LineClampLabel(errorLines, this))
    , m_save(new FilledButton(QString(), this)) {
    setObjectName(QStringLiteral("addressForm"));
    const AppLocalizations& words = LocalizationsGetter::of(parent);
    // This order is shared by the object names, the values below and entered(): index 3 is the zip
    // code in all of them. Change them together.
    const QString labels[5] = {words.name(), words.country(), words.city(), words.zipCode(),
                               words.address()};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (int index = 0; index < 5; ++index) {
        m_inputs[index] = new TextInput(labels[index], QString(), this);
        m_inputs[index]->setObjectName(
            QStringList{"name", "country", "city", "zipCode", "address"}.at(index));
        column->addWidget(m_inputs[index]);
    }
    styleFormErrorLabel(m_error, parent);
    column->addWidget(m_error);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setText(words.save());
    column->addWidget(m_save, 0, Qt::AlignRight);
    connect(m_save, &QPushButton::clicked, this, &AddressForm::save);

    if (initial) {
        const QString values[5] = {initial->name, initial->country, initial->city, initial->zipCode,
                                   initial->address};
        // Each field is filled before its signal is connected, so filling does not run the
        // handler; the initial error is set after the loop.
        for (int index = 0; index < 5; ++index) {
            m_inputs[index]->setText(values[index]);
            connect(m_inputs[index], &TextInput::textChanged, this,
                    [this] { showError(std::nullopt); });
        }
        showError(translatedBackendError(initialError, m_texts.knownCodes, m_texts.knownCodesText));
    } else {
        // Without an initial record, initialError is not looked at and the label starts hidden.
        showError(std::nullopt);
    }
}

// Keeps the text for errorText() and shows the label only while there is one.
void AddressForm::showError(std::optional<QString> text) {
    m_errorText = std::move(text);
    m_error->setText(m_errorText.value_or(QString()));
    m_error->setVisible(m_errorText.has_value());
}

AddressFormInput AddressForm::entered() const {
    // Filled by position, so the members of AddressFormInput must stay in the order of the inputs.
    return {m_inputs[0]->text(), m_inputs[1]->text(), m_inputs[2]->text(), m_inputs[3]->text(),
            m_inputs[4]->text()};
}

void AddressForm::save() {
    const AddressFormInput input = entered();
    // Only the name is checked; the other four fields go to the callback as typed, even when
    // empty. A refused name leaves the form as it is and does not reach the callback.
    if (!input.hasValidName()) {
        showError(m_texts.nameError);
        return;
    }
    m_onSave(input);
}
