#pragma once

#include "ui/shared/page_slots/recipe_set_slots.h"

#include <QCoro/QCoroTask>
#include <QWidget>

class CloudUploadButton;
class PageFooter;
class RecipeCubit;

// Sending to the oven, the file export and "Cloud Upload" with the count of changes. The
// upload is enabled while editing with changes to upload, and never while one runs. On
// mobile the buttons share the width.
class RecipesPageFooter : public QWidget {
    Q_OBJECT
public:
    RecipesPageFooter(RecipeCubit& cubit, bool isMobile, const RecipeSetSlots& pageSlots,
                      QWidget* parent = nullptr);

    CloudUploadButton* uploadButton() const { return m_upload; }
    PageFooter* footer() const { return m_footer; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<> upload();
    void render();

    RecipeCubit& m_cubit;
    CloudUploadButton* m_upload;
    PageFooter* m_footer;
    bool m_isUploading = false;
};
