#pragma once

#include <QToolButton>

// A flat button showing a picture of the asset bundle (such as "assets/icons/icon_edit.svg")
// with an opacity, named for screen readers by its label.
class AssetIconButton : public QToolButton {
    Q_OBJECT
public:
    AssetIconButton(const QString& assetPath, const QString& label, QWidget* parent = nullptr);

    // 1 draws the picture as it is; the button stays pressable at any opacity.
    void setIconOpacity(double opacity);
    double iconOpacity() const { return m_opacity; }

private:
    void redraw();

    QString m_assetPath;
    double m_opacity = 1.0;
};
