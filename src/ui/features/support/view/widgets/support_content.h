#pragma once

#include "core/configs/support_urls.h"

#include <QList>
#include <QWidget>

class ImageButton;
class NavigationButton;

// The maker's help pages: three picture tiles on the wide layout, four menu entries (the
// product catalogue too) on the narrow one. Each choice emits linkChosen() with its address
// from the configuration, read at the moment of the choice.
class SupportContent : public QWidget {
    Q_OBJECT
public:
    SupportContent(bool isMobile, QWidget* parent = nullptr);

    QList<ImageButton*> tiles() const { return m_tiles; }
    QList<NavigationButton*> menuEntries() const { return m_entries; }

signals:
    void linkChosen(const QUrl& link);

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildTiles();
    void buildMenu();
    void retranslate();
    void choose(QUrl SupportUrls::*link);

    QList<ImageButton*> m_tiles;
    QList<NavigationButton*> m_entries;
};
