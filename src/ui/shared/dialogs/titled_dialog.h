#pragma once

#include "ui/shared/dialogs/dialog_host.h"

#include <QMargins>

class DialogTitleBar;

// The frame of the delete confirmations and the revision dialog: at most 400 wide, a
// title row in capitals with a close button (which closes without an answer), a divider
// and the body.
class TitledDialog : public DialogHost {
    Q_OBJECT
public:
    enum class TitleRow { Plain, OnErrorColour };

    static constexpr int maximumWidth = 400;

    DialogTitleBar* titleBar() const { return m_titleBar; }

protected:
    TitledDialog(const QString& title, TitleRow titleRow, QWidget* parent);

    // Sets the body under the divider with its padding.
    void setBody(QWidget* body, const QMargins& padding = QMargins(16, 8, 16, 8));

private:
    DialogTitleBar* m_titleBar;
};
