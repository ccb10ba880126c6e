#pragma once

#include "ui/shared/widgets/molecules/page_header.h"

class AuthCubit;
class LayoutModeWatcher;
class MenuTransferCubit;

// "History" with the page's lock, and on the desktop what the page is for. The lock opens
// only for a user who holds the page's lock permission.
class MenuTransferPageHeader : public PageHeader {
    Q_OBJECT
public:
    MenuTransferPageHeader(MenuTransferCubit& cubit, const AuthCubit& auth,
                           QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    MenuTransferCubit& m_cubit;
    const AuthCubit& m_auth;
    LayoutModeWatcher* m_layoutMode;
};
