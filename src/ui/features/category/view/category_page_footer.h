#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class AppScope;
class PageFooter;
class StyledOutlinedIconButton;

// The menu editor's buttons at the bottom: the oven link's "Send to Oven", the file export's
// "File Save", then "Cloud Upload", which asks for a revision name and uploads the working
// menu while editing is enabled. The upload dialog opens at once in its loading state; the
// button stays disabled until the answer.
class CategoryPageFooter : public QWidget {
    Q_OBJECT
public:
    CategoryPageFooter(AppScope& scope, bool isMobile, QWidget* parent = nullptr);

    PageFooter* footer() const { return m_footer; }
    StyledOutlinedIconButton* uploadButton() const { return m_upload; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refresh();
    QCoro::Task<> handleRevisionAndUpload();

    AppScope& m_scope;
    QWidget* m_send;
    QWidget* m_save;
    StyledOutlinedIconButton* m_upload;
    PageFooter* m_footer;
};
