#pragma once

#include "ui/shared/utils/link_opener.h"

#include <QWidget>

class SupportView;

// The child page "support" of the navigation frame: the application's version and the
// maker's help pages, opened in the web browser through the page's link opener.
class SupportPage : public QWidget {
    Q_OBJECT
public:
    explicit SupportPage(LinkOpener opener = LinkOpener(), QWidget* parent = nullptr);

    SupportView* view() const { return m_view; }

private:
    LinkOpener m_opener;
    SupportView* m_view;
};
