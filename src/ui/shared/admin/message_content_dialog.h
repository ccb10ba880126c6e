#pragma once

#include "ui/shared/dialogs/dialog_content.h"
#include "ui/shared/dialogs/dialog_host.h"

#include <QCoro/QCoroTask>

// A result dialog around DialogContent, closed by its OK button. The refusals of the
// administration pages and the result of a file save use it.
class MessageContentDialog : public DialogHost {
    Q_OBJECT
public:
    MessageContentDialog(const std::optional<QString>& title, const QString& text,
                         DialogContent::Variant variant, QWidget* parent);

    static QCoro::Task<> show(QWidget* context, std::optional<QString> title, QString text,
                              DialogContent::Variant variant);

    DialogContent* content() const { return m_content; }

private:
    DialogContent* m_content;
};
