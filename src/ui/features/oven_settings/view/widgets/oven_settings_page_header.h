#pragma once

#include "ui/shared/widgets/molecules/page_header.h"

// The settings page's title bar. The wide form adds the subtitle and, at the right, the
// settings import button when there is one; the narrow form shows the title alone.
class OvenSettingsPageHeader : public PageHeader {
    Q_OBJECT
public:
    enum class Form { wide, narrow };

    explicit OvenSettingsPageHeader(Form form, QWidget* importButton = nullptr,
                                    QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    Form m_form;
};
