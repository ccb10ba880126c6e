#pragma once

#include <QProxyStyle>

// Cuts single-line item texts that do not fit their rectangle with an ellipsis; given to the
// oven choice, whose combo box would otherwise clip long oven names mid-letter.
class EllipsisTextStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit EllipsisTextStyle(QObject* parent);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;
};
