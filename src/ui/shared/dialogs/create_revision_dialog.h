#pragma once

#include "ui/shared/dialogs/titled_dialog.h"

class CreateRevisionForm;

// Asks for the name of the revision that an upload creates.
class CreateRevisionDialog : public TitledDialog {
    Q_OBJECT
public:
    explicit CreateRevisionDialog(QWidget* parent);

    // The name once the user pressed save (never blank); none when closed otherwise.
    static QCoro::Task<std::optional<QString>> show(QWidget* context);

    CreateRevisionForm* form() const { return m_form; }

private:
    CreateRevisionForm* m_form;
};
