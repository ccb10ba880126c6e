#pragma once

#include "ui/shared/page_slots/recipe_set_slots.h"

#include <QWidget>

#include <optional>

class AppScope;
class PageHeader;
class RecipeCubit;
class StyledOutlinedIconButton;

// The title "Recipe Create / Edit" with the editing lock. On desktop also the subtitle and
// the actions "Create new" (only while editing), the file import and "Download".
class RecipesPageHeader : public QWidget {
    Q_OBJECT
public:
    RecipesPageHeader(AppScope& scope, bool isMobile, const RecipeSetSlots& pageSlots,
                      QWidget* parent = nullptr);

    PageHeader* pageHeader() const { return m_header; }
    // nullptr on mobile, where the list row carries them.
    StyledOutlinedIconButton* createButton() const { return m_create; }
    StyledOutlinedIconButton* downloadButton() const { return m_download; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void render();

    AppScope& m_scope;
    RecipeCubit& m_cubit;
    bool m_isMobile;
    PageHeader* m_header;
    StyledOutlinedIconButton* m_create = nullptr;
    StyledOutlinedIconButton* m_download = nullptr;
    std::optional<bool> m_shownLock;
};
