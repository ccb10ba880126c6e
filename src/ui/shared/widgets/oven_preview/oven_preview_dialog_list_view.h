#pragma once

#include "core/shared/oven_preview/oven_preview_column.h"

#include <QList>
#include <QWidget>

class OvenPreviewDialogListItem;
class OvenPreviewDialogPageIndicator;

// One level of the oven preview: below the top level the opened category with the way back,
// the page's entries and empty tiles after them so that every page has four, and the page
// indicator. A tapped category asks to be opened; recipes do not open.
class OvenPreviewDialogListView : public QWidget {
    Q_OBJECT
public:
    explicit OvenPreviewDialogListView(const OvenPreviewColumn& column, QWidget* parent = nullptr);

    qint64 depth() const { return m_depth; }
    // nullptr at the top level.
    OvenPreviewDialogListItem* headerItem() const { return m_header; }
    // The page's entries, then its empty tiles (the invisible one of the top level not).
    const QList<OvenPreviewDialogListItem*>& items() const { return m_items; }
    OvenPreviewDialogPageIndicator* pageIndicator() const { return m_indicator; }

signals:
    void backRequested(qint64 depth);
    void openRequested(qint64 depth, const OvenPreviewEntry& category);
    void previousRequested(qint64 depth);
    void nextRequested(qint64 depth);

private:
    OvenPreviewDialogListItem* addTile(const OvenPreviewEntry& entry, const QIcon& icon,
                                       bool isTappable);
    OvenPreviewDialogListItem* addEmptySlot();

    qint64 m_depth;
    OvenPreviewDialogListItem* m_header = nullptr;
    QList<OvenPreviewDialogListItem*> m_items;
    OvenPreviewDialogPageIndicator* m_indicator = nullptr;
};
