#pragma once

#include <QHeaderView>

// Column titles on up to two lines, the rest cut with an ellipsis, in the muted title colour.
// In a table too narrow for its titles a word longer than a line is broken rather than cut.
class WrappingHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit WrappingHeader(QWidget* parent = nullptr);

    // The title of a section as it is drawn at the section's width: one or two lines.
    QString shownTitle(int section) const;
    // The least section width at which the title is drawn whole on its two lines.
    int wholeTitleWidth(int section) const;
    // The height the title takes as drawn now, with the room above and below it.
    int shownTitleHeight(int section) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;

private:
    QString titleOf(int section) const;
};
