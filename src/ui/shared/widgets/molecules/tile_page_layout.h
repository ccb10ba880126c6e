#pragma once

#include <QWidget>

// The wide layout of the pages that lead elsewhere (home, support): one panel on the
// surface colour holding the page header over the tiles, which take the rest of the height.
class TilePageLayout : public QWidget {
    Q_OBJECT
public:
    TilePageLayout(QWidget* header, QWidget* content, QWidget* parent = nullptr);
};
