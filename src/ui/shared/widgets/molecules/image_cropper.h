#pragma once

#include "core/shared/utils/crop_controller.h"

#include <QWidget>

class AppLocalizations;
class CropView;
class QLabel;

// The label above a panel in whose middle the user drags the picked picture under the
// fixed frame. The zoom comes only from the owner's slider (setZoom); the wheel scrolls
// what holds the cropper. A refused picture shows why under the panel.
class ImageCropper : public QWidget {
    Q_OBJECT
public:
    static constexpr double minimumZoom = 10;
    static constexpr double maximumZoom = 200;

    ImageCropper(const QString& label, CropController& controller, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    // Replaces the picture, framed from its top-left corner at zoom 100; a refusal changes
    // nothing and is explained under the panel.
    CropController::PictureCheck loadPicture(const QByteArray& bytes);
    // The same for a picked file, whose refusal its owner tells under the file field
    // (pickRefusalText), where the user picked it, and not a second time here.
    CropController::PictureCheck loadPictureFile(const QString& path);
    // In percent; the preview follows.
    void setZoom(double zoomPercent);
    double zoom() const;

    CropView* view() const { return m_view; }
    QLabel* messageLabel() const { return m_message; }
    // What a refusal tells the user; empty for an accepted picture or one that did not decode
    // (which only the developer log records).
    static QString refusalText(CropController::PictureCheck check, const AppLocalizations& texts);
    // What a refused pick tells the user under its file field: the refusal, or for a file that
    // did not decode, that the picture could not be read.
    static QString pickRefusalText(CropController::PictureCheck check,
                                   const AppLocalizations& texts);

signals:
    // A newly loaded picture starts at this zoom.
    void zoomChanged(double zoomPercent);
    // The user dragged the picture to another place under the frame.
    void pictureMoved();

private:
    CropController::PictureCheck showOutcome(CropController::PictureCheck check,
                                             bool explainRefusal);

    CropController& m_controller;
    QLabel* m_label;
    CropView* m_view;
    QLabel* m_message;
};
