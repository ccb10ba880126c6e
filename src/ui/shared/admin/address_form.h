#pragma once

#include "core/shared/forms/address_form.h"

#include <QWidget>

#include <functional>
#include <optional>

class FilledButton;
class LineClampLabel;
class TextInput;

// The form of a region, retail chain or store: name, country, city, zip code and address,
// each as typed. With an initial record it starts filled, shows the translated initial error
// and clears the error on any change; without one it starts empty. Save refuses a name of
// fewer than three characters with the page's text.
class AddressForm : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        // The back-end's codes the page translates, and its text for them.
        QStringList knownCodes;
        QString knownCodesText;
        QString nameError;
    };

    AddressForm(Texts texts, std::optional<AddressFormInput> initial,
                std::optional<QString> initialError, std::function<void(AddressFormInput)> onSave,
                QWidget* parent = nullptr);

    TextInput* input(int index) const { return m_inputs[index]; }
    LineClampLabel* errorLabel() const { return m_error; }
    FilledButton* saveButton() const { return m_save; }
    std::optional<QString> errorText() const { return m_errorText; }

private:
    void showError(std::optional<QString> text);
    AddressFormInput entered() const;
    void save();

    Texts m_texts;
    std::function<void(AddressFormInput)> m_onSave;
    TextInput* m_inputs[5] = {};
    LineClampLabel* m_error;
    FilledButton* m_save;
    std::optional<QString> m_errorText;
};
