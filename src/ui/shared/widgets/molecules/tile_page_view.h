#pragma once

#include <QWidget>

#include <array>

class LayoutSwitcher;
class PageHeader;

// A page of tiles in its two layouts: the header over the tiles on wide windows, over the
// menu entries in the mobile page frame on narrow ones. Each layout has its own header and
// content; the derived page makes the contents and sets the header texts.
class TilePageView : public QWidget {
    Q_OBJECT
public:
    LayoutSwitcher* layouts() const { return m_layouts; }
    // The header of the layout shown now.
    PageHeader* header() const;

protected:
    TilePageView(const QString& headerName, QWidget* parent);

    // Builds both layouts around the two contents; called once by the derived constructor.
    void setContents(QWidget* desktopContent, QWidget* mobileContent);
    // The content of the layout shown now.
    QWidget* shownContent() const;
    const std::array<PageHeader*, 2>& headers() const { return m_headers; }
    void setHeaderTexts(const QString& title, const QString& subtitle);

    void changeEvent(QEvent* event) override;
    virtual void retranslate() = 0;

private:
    std::array<PageHeader*, 2> m_headers;
    QWidget* m_desktopContent = nullptr;
    QWidget* m_mobileContent = nullptr;
    LayoutSwitcher* m_layouts = nullptr;
};
