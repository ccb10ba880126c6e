#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class AppScope;
class PageFooter;
struct RecipeSetSlots;
class StyledOutlinedIconButton;

// The menu editor's buttons at the bottom: the handed-in "Send to Oven" and "File Save", then
// "Cloud Upload", which asks for a revision name and uploads the working
// menu while editing is enabled. The upload dialog opens at once in its loading state; the
// button stays disabled until the answer.
class CategoryPageFooter : public QWidget {
    Q_OBJECT
public:
    CategoryPageFooter(AppScope& scope, bool isMobile, const RecipeSetSlots& pageSlots,
                       QWidget* parent = nullptr);

    PageFooter* footer() const { return m_footer; }
    StyledOutlinedIconButton* uploadButton() const { return m_upload; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refresh();
    QCoro::Task<> handleRevisionAndUpload();

    AppScope& m_scope;
    StyledOutlinedIconButton* m_upload;
    PageFooter* m_footer;
};
