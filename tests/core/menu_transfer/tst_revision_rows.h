/*
 * Declares the slots that check the flattening of a menu tree into upload rows; the _data slot
 * feeds its namesake.
 */
#pragma once

#include <QObject>

class TestRevisionRows : public QObject {
    Q_OBJECT
private slots:
    void sixNodesGiveSixRowsInPreorder();
    void payloadsAreWhatTheJsonFormsReadAs();
    void parentIsTheFirstNodeWithTheParentIdentity();
    void emptyTreeGivesNoRows();
    void numberingIsTheUploadsNumbering_data();
    void numberingIsTheUploadsNumbering();
    void uploadBodyIsTheTextOfTheRows();
};
