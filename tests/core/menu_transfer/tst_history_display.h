/*
 * Declares the display tests as private slots, which Qt Test runs one after another; a slot ending
 * in _data supplies the rows for its namesake.
 */
#pragma once

#include <QObject>

class TestHistoryDisplay : public QObject {
    Q_OBJECT
private slots:
    void timestampsShowIn24HourForm_data();
    void timestampsShowIn24HourForm();
    void countsHaveAtLeastThreeDigits_data();
    void countsHaveAtLeastThreeDigits();
    void nodeLabelsAndExpandability();
    void treeListShowsOpenNodesOnly();
    void collapsingClosesTheWholeSubtree();
    void nodesOfANewTreeStartClosed();
    void treeListFollowsEveryChange();
    void listedNodesAreTheTreesOwn();
    void labelsOfAWideTree();
};
