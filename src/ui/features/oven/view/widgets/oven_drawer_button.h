#pragma once

#include <QAbstractButton>

// One drawer entry: a square-cornered flat button with the entry's monochrome icon and,
// while the drawer is expanded, its label, wrapped onto more lines where a translation is
// longer than the drawer is wide. The selected entry stands on the primary colour.
class OvenDrawerButton : public QAbstractButton {
    Q_OBJECT
public:
    OvenDrawerButton(bool isSelected, bool isExpanded, const QString& label, const QString& route,
                     const QString& image, QWidget* parent = nullptr);

    bool isSelected() const { return m_isSelected; }
    bool isExpanded() const { return m_isExpanded; }
    QString label() const { return m_label; }
    QString route() const { return m_route; }
    QString image() const { return m_image; }
    // The label's lines as drawn at the current width; none while collapsed.
    QStringList labelLines() const { return linesFor(width()); }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textLeft(int width) const;
    QStringList linesFor(int width) const;

    bool m_isSelected;
    bool m_isExpanded;
    QString m_label;
    QString m_route;
    QString m_image;
};
