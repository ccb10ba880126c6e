#pragma once

#include <QWidget>

class AppScope;
class CategoryContent;
class CategoryPageFooter;
class CategoryPageHeader;
struct CategoryPageSlots;

// The wide menu editor: the header, the two lists side by side filling the height, the
// footer, 4 pixels apart.
class CategoryPageDesktopLayout : public QWidget {
    Q_OBJECT
public:
    CategoryPageDesktopLayout(AppScope& scope, const CategoryPageSlots& pageSlots,
                              QWidget* parent = nullptr);

    CategoryPageHeader* header() const { return m_header; }
    CategoryContent* content() const { return m_content; }
    CategoryPageFooter* footer() const { return m_footer; }

private:
    CategoryPageHeader* m_header;
    CategoryContent* m_content;
    CategoryPageFooter* m_footer;
};
