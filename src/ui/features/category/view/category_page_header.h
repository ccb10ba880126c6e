#pragma once

#include <QWidget>

#include <functional>

class AppScope;
class ContentButton;
class PageHeader;

// The menu editor's title bar with the editing lock. The lock changes only for a user who may
// unlock the menu editor. On the desktop it offers "Create new", which adds a new local recipe
// to the recipe editor, through the handed-in createNewRecipe, while editing is enabled.
class CategoryPageHeader : public QWidget {
    Q_OBJECT
public:
    CategoryPageHeader(AppScope& scope, bool isMobile,
                       std::function<void(QWidget* context)> createNewRecipe,
                       QWidget* parent = nullptr);

    PageHeader* header() const { return m_header; }
    // nullptr on the mobile layout.
    ContentButton* createNewButton() const { return m_createNew; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void refresh();
    void handleEditingChange();

    AppScope& m_scope;
    bool m_isMobile;
    PageHeader* m_header;
    ContentButton* m_createNew = nullptr;
};
