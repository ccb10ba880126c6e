#pragma once

#include <QProxyStyle>

// Cuts single-line item texts that do not fit their rectangle with an ellipsis; given to a
// combo box that would otherwise clip long item names mid-letter, such as the oven choice.
class EllipsisTextStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit EllipsisTextStyle(QObject* parent);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
