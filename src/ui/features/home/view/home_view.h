#pragma once

#include <QWidget>

class HomeContent;
class LayoutSwitcher;
class PageHeader;

// The home page's two layouts: the header over the tiles on wide windows, over the
// navigation menu in the mobile page frame on narrow ones.
class HomeView : public QWidget {
    Q_OBJECT
public:
    explicit HomeView(QWidget* parent = nullptr);

    LayoutSwitcher* layouts() const { return m_layouts; }
    // The content of the layout shown now.
    HomeContent* content() const;
    PageHeader* header() const;

signals:
    void childRequested(const QString& childRoute);

protected:
    void changeEvent(QEvent* event) override;

private:
    PageHeader* createHeader();
    HomeContent* createContent(bool isMobile);
    void retranslate();

    PageHeader* m_desktopHeader;
    PageHeader* m_mobileHeader;
    HomeContent* m_desktopContent;
    HomeContent* m_mobileContent;
    LayoutSwitcher* m_layouts;
};
