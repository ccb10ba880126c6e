#pragma once

#include "ui/features/menu_transfer/view/menu_transfer_page_slots.h"

#include <QWidget>

class AppScope;
class MenuTransferView;

// The child page "menu_transfer" of the navigation frame: the menus sent before, their trees
// and previews, and the reuse of one as the newest menu. Entering it loads nothing.
class MenuTransferPage : public QWidget {
    Q_OBJECT
public:
    explicit MenuTransferPage(AppScope& scope, const MenuTransferPageSlots& pageSlots = {},
                              QWidget* parent = nullptr);

    MenuTransferView* view() const { return m_view; }

private:
    MenuTransferView* m_view;
};
