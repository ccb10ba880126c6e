#pragma once

#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"

class QLabel;

// "Cloud Upload" with a round badge in the primary colour at its top-right corner that
// counts the changes to upload; the badge shows only for a count above 0.
class CloudUploadButton : public StyledOutlinedIconButton {
    Q_OBJECT
public:
    explicit CloudUploadButton(QWidget* parent = nullptr);

    void setCount(qsizetype count);
    QLabel* badge() const { return m_badge; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBadge();

    QLabel* m_badge;
};
