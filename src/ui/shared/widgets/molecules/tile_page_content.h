#pragma once

#include <QList>
#include <QWidget>

class ImageButton;
class NavigationButton;

// Where a page of tiles (home, support) leads: picture tiles on the wide layout, two to a row
// and a last one alone across the whole width, or menu entries on the narrow one, those marked
// for the bottom below the free space. Texts are catalogue keys, read again when the language
// changes. A choice emits chosen() with its place among the items.
class TilePageContent : public QWidget {
    Q_OBJECT
public:
    struct Item {
        QString objectName;
        // A tile's picture, under the assets folder; menu entries have none.
        QString picture;
        // A tile's title, an entry's label.
        QString titleKey;
        QString subtitleKey;
        // Entries only: the items marked come last, below the free space.
        bool atBottom = false;
    };
    enum class Lettering { AsWritten, Capitals };

    QList<ImageButton*> tiles() const { return m_tiles; }
    QList<NavigationButton*> menuEntries() const { return m_entries; }

signals:
    void chosen(int index);

protected:
    // The items become menu entries on the narrow layout (isMobile), tiles on the wide one;
    // lettering is that of the entries' labels.
    TilePageContent(bool isMobile, QList<Item> items, Lettering lettering, QWidget* parent);

    void changeEvent(QEvent* event) override;

private:
    void buildTiles();
    void buildMenu();
    void retranslate();

    QList<Item> m_items;
    Lettering m_lettering;
    QList<ImageButton*> m_tiles;
    QList<NavigationButton*> m_entries;
};
