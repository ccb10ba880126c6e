#pragma once

#include <QUrl>
#include <QWidget>

class LayoutSwitcher;
class PageHeader;
class SupportContent;

// The support page's two layouts: the header with the version over the tiles on wide
// windows, over the menu entries in the mobile page frame on narrow ones.
class SupportView : public QWidget {
    Q_OBJECT
public:
    // The version the header shows; a fixed text, not the package's.
    static constexpr const char* version = "1.0.12";

    explicit SupportView(QWidget* parent = nullptr);

    LayoutSwitcher* layouts() const { return m_layouts; }
    SupportContent* content() const;
    PageHeader* header() const;

signals:
    void linkChosen(const QUrl& link);

protected:
    void changeEvent(QEvent* event) override;

private:
    PageHeader* createHeader();
    SupportContent* createContent(bool isMobile);
    void retranslate();

    PageHeader* m_desktopHeader;
    PageHeader* m_mobileHeader;
    SupportContent* m_desktopContent;
    SupportContent* m_mobileContent;
    LayoutSwitcher* m_layouts;
};
