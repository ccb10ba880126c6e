#pragma once

#include "ui/shared/widgets/atoms/styled_outlined_icon_button.h"

#include <QCoro/QCoroTask>

class AppScope;

// "Send to Oven" of the pages' footers, always enabled: sends the stored recipe set of the
// current oven to that oven. It changes nothing of the page it stands on. On the editing
// pages it first asks while recipe or menu edits are not uploaded, since the oven gets the
// set the back-end holds.
class SendRecipeSetButton : public StyledOutlinedIconButton {
    Q_OBJECT
public:
    enum class EditsNotUploaded { Ignored, AskFirst };

    explicit SendRecipeSetButton(AppScope& scope, QWidget* parent = nullptr);
    SendRecipeSetButton(AppScope& scope, EditsNotUploaded editsNotUploaded,
                        QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<> send();
    void retranslate();

    AppScope& m_scope;
    EditsNotUploaded m_editsNotUploaded = EditsNotUploaded::Ignored;
};
