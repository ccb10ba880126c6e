#pragma once

#include "core/configs/support_urls.h"
#include "ui/shared/widgets/molecules/tile_page_content.h"

// The maker's help pages: three picture tiles on the wide layout, four menu entries (the
// product catalogue too) on the narrow one. Each choice emits linkChosen() with its address
// from the configuration, read at the moment of the choice.
class SupportContent : public TilePageContent {
    Q_OBJECT
public:
    SupportContent(bool isMobile, QWidget* parent = nullptr);

signals:
    void linkChosen(const QUrl& link);

private:
    void choose(int index);

    bool m_isMobile;
};
