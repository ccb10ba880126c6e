#pragma once

#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"

class AppScope;

// "Send to Oven" of the pages' footers, always enabled: sends the stored recipe set of the
// current oven to that oven. It reads and changes nothing of the page it stands on.
class SendRecipeSetButton : public StyledOutlinedIconButton {
    Q_OBJECT
public:
    explicit SendRecipeSetButton(AppScope& scope, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    AppScope& m_scope;
};
