#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class AppScope;
class PageFooter;
class StyledOutlinedIconButton;

// The menu editor's buttons at the bottom: the places of "Send to Oven" and "File Save"
// (kept for the oven transfer and the file export), then "Cloud Upload", which asks for a
// revision name and uploads the working menu while editing is enabled. The upload dialog
// opens at once in its loading state; the button stays disabled until the answer.
class CategoryPageFooter : public QWidget {
    Q_OBJECT
public:
    CategoryPageFooter(AppScope& scope, bool isMobile, QWidget* parent = nullptr);

    // The oven-transfer and file-export buttons take their places before the upload.
    void placeSendButton(QWidget* button);
    void placeSaveButton(QWidget* button);

    PageFooter* footer() const { return m_footer; }
    StyledOutlinedIconButton* uploadButton() const { return m_upload; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* createSlot(const QString& objectName);
    void place(QWidget* slot, QWidget* button);
    void retranslate();
    void refresh();
    QCoro::Task<> handleRevisionAndUpload();

    AppScope& m_scope;
    bool m_isMobile;
    QWidget* m_sendSlot;
    QWidget* m_saveSlot;
    StyledOutlinedIconButton* m_upload;
    PageFooter* m_footer;
};
