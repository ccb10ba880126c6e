#pragma once

#include "ui/shared/widgets/molecules/tile_page_view.h"

#include <QUrl>

class SupportContent;

// The support page's two layouts: the header with the version over the tiles on wide
// windows, over the menu entries in the mobile page frame on narrow ones.
class SupportView : public TilePageView {
    Q_OBJECT
public:
    // The version the header shows; a fixed text, not the package's.
    static constexpr const char* version = "1.0.12";

    explicit SupportView(QWidget* parent = nullptr);

    // The content of the layout shown now.
    SupportContent* content() const;

signals:
    void linkChosen(const QUrl& link);

protected:
    void retranslate() override;

private:
    SupportContent* createContent(bool isMobile);
};
