#pragma once

#include "ui/shared/dialogs/dialog_host.h"

#include <QMargins>

class DialogTitleBar;
class QScrollArea;

// The frame of the delete confirmations and the revision dialog: at most 400 wide, a
// title row in capitals with a close button (which closes without an answer), a divider
// and the body.
class TitledDialog : public DialogHost {
    Q_OBJECT
public:
    enum class TitleRow { Plain, OnErrorColour };

    static constexpr int maximumWidth = 400;

    // How the body meets a window too low for it.
    enum class BodyFit {
        // The body keeps its height.
        Whole,
        // The body scrolls; on the mobile layout the dialog keeps no margin to the window,
        // elsewhere 8 on every side.
        Scrolling,
    };

    DialogTitleBar* titleBar() const { return m_titleBar; }
    // nullptr unless the body scrolls.
    QScrollArea* bodyScroll() const { return m_bodyScroll; }

    // As high as the whole body, so that a scrolling body scrolls only where the window is
    // too low.
    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    TitledDialog(const QString& title, TitleRow titleRow, QWidget* parent,
                 BodyFit fit = BodyFit::Whole);

    // Sets the body under the divider with its padding.
    void setBody(QWidget* body, const QMargins& padding = QMargins(16, 8, 16, 8));

private:
    DialogTitleBar* m_titleBar;
    BodyFit m_fit;
    QScrollArea* m_bodyScroll = nullptr;
};
