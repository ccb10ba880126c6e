#pragma once

#include "ui/features/menu_transfer/view/menu_transfer_sections.h"
#include "ui/shared/widgets/molecules/desktop_scaffold.h"

class PrimaryContainer;
class QVBoxLayout;

// The header, the "Category List" and "History" panels side by side in equal widths, and
// the footer.
class MenuTransferPageDesktopLayout : public DesktopScaffold {
    Q_OBJECT
public:
    explicit MenuTransferPageDesktopLayout(QWidget* parent = nullptr);

    // Takes the page's parts into this layout.
    void place(const MenuTransferSections& sections);

    PrimaryContainer* categoryPanel() const { return m_categoryPanel; }
    PrimaryContainer* historyPanel() const { return m_historyPanel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QVBoxLayout* m_header;
    QVBoxLayout* m_category;
    QVBoxLayout* m_history;
    QVBoxLayout* m_footer;
    PrimaryContainer* m_categoryPanel;
    PrimaryContainer* m_historyPanel;
};
