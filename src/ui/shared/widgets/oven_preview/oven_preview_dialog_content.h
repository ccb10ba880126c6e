#pragma once

#include "core/shared/oven_preview/oven_preview_navigator.h"
#include "ui/shared/widgets/oven_preview/oven_preview_arrangement.h"

#include <QList>
#include <QWidget>

#include <memory>

class OvenPreviewDialogListView;
class QHBoxLayout;

// A menu as the oven's display pages through it, over any menu source: on the desktop the
// three levels side by side (a level that is not open keeps an empty room of 100), on a phone
// only the deepest level. The path starts at the top level's first page.
class OvenPreviewDialogContent : public QWidget {
    Q_OBJECT
public:
    static constexpr int closedLevelWidth = 100;

    OvenPreviewDialogContent(std::shared_ptr<const OvenPreviewSource> source,
                             const OvenPreviewArrangement& arrangement, bool isMobile,
                             QWidget* parent = nullptr);

    const OvenPreviewNavigator& navigator() const { return m_navigator; }
    // The columns shown, top level first.
    const QList<OvenPreviewDialogListView*>& columns() const { return m_columns; }

    // Reads the source again, for a source that changed.
    void refresh();

private:
    void clearColumns();
    void placeDeepestLevel();
    void placeLevels();
    void addColumn(qint64 depth);
    void connectColumn(OvenPreviewDialogListView* column);

    OvenPreviewArrangement m_arrangement;
    bool m_isMobile;
    OvenPreviewNavigator m_navigator;
    QHBoxLayout* m_row;
    QList<OvenPreviewDialogListView*> m_columns;
};
