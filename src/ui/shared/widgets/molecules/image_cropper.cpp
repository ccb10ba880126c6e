/*
 * Shows a picture in a crop view and passes new pictures and zoom values on to a controller that
 * the owner supplies. Both ways of loading hand the controller's verdict to one method, which sets
 * or clears the message and, on acceptance, updates the crop and announces the zoom. The
 * controller is held by reference and shared with the view, so it must outlive this widget.
 */
#include "ui/shared/widgets/molecules/image_cropper.h"

#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/css_color.h"
#include "ui/shared/widgets/atoms/crop_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int panelHeight = 128;

} // namespace

ImageCropper::ImageCropper(const QString& label, CropController& controller, QWidget* parent)
    : QWidget(parent)
    , m_controller(controller)
    , m_label(new QLabel(label, this))
    , m_view(new CropView(controller, this))
    , m_message(new QLabel(this)) {
    setObjectName(QStringLiteral("ImageCropper"));
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("cropperPanel"));
    panel->setFixedHeight(panelHeight);
    panel->setStyleSheet(
        QStringLiteral("QFrame#cropperPanel { background-color: %1; border-radius: 8px; }")
            .arg(cssColor(ThemeGetter::colorScheme(this).surface)));
    auto* centre = new QHBoxLayout(panel);
    centre->setContentsMargins(0, 0, 0, 0);
    // The alignment keeps the layout from stretching the view over the whole panel.
    centre->addWidget(m_view, 0, Qt::AlignCenter);

    m_message->setObjectName(QStringLiteral("cropperMessage"));
    m_message->setWordWrap(true);
    QPalette error = m_message->palette();
    error.setColor(QPalette::WindowText, ThemeGetter::colorScheme(this).error);
    m_message->setPalette(error);
    // A hidden label takes no room in the column, so the space under the panel appears only with a
    // refusal.
    m_message->hide();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_label);
    column->addWidget(panel);
    column->addWidget(m_message);
    connect(m_view, &CropView::dragEnded, this, &ImageCropper::pictureMoved);
}

void ImageCropper::setLabel(const QString& label) {
    m_label->setText(label);
}

CropController::PictureCheck ImageCropper::loadPicture(const QByteArray& bytes) {
    return showOutcome(m_controller.setImageBytes(bytes), true);
}

CropController::PictureCheck ImageCropper::loadPictureFile(const QString& path) {
    return showOutcome(m_controller.setImageFile(path), false);
}

// An empty text hides the label, so an accepted picture also clears the message left by an earlier
// refusal. With explainRefusal false the label is cleared whatever the verdict.
CropController::PictureCheck ImageCropper::showOutcome(CropController::PictureCheck check,
                                                       bool explainRefusal) {
    const QString text =
        explainRefusal ? refusalText(check, LocalizationsGetter::of(this)) : QString();
    m_message->setText(text);
    m_message->setVisible(!text.isEmpty());
    if (check == CropController::PictureCheck::Accepted) {
        m_controller.updateCrop();
        // Read back from the controller after loading, so that the owner's zoom control can follow
        // the new picture.
        emit zoomChanged(zoom());
    }
    return check;
}

void ImageCropper::setZoom(double zoomPercent) {
    // Clamped in percent, then turned into a factor: 250 becomes 200 and so 2.0, 5 becomes 10 and
    // so 0.1. No zoomChanged is emitted here, so a slider that calls this gets no echo.
    m_controller.updatePreview(std::clamp(zoomPercent, minimumZoom, maximumZoom) / 100);
    m_controller.updateCrop();
}

double ImageCropper::zoom() const {
    return m_controller.scale() * 100;
}

QString ImageCropper::refusalText(CropController::PictureCheck check,
                                  const AppLocalizations& texts) {
    switch (check) {
    case CropController::PictureCheck::TooLarge:
        return texts.pictureTooLarge();
    case CropController::PictureCheck::NotAPicture:
        return texts.fileIsNotAPicture();
    case CropController::PictureCheck::Unreadable:
        return texts.fileCouldNotBeRead();
    case CropController::PictureCheck::Accepted:
    // Both fall through to the empty text, which showOutcome takes as nothing to show and
    // pickRefusalText replaces.
    case CropController::PictureCheck::Undecodable:
        break;
    }
    return {};
}

QString ImageCropper::pickRefusalText(CropController::PictureCheck check,
                                      const AppLocalizations& texts) {
    // An accepted picture would get the fallback text too, so call this only after a refusal.
    const QString reason = refusalText(check, texts);
    return reason.isEmpty() ? texts.pictureCouldNotBeRead() : reason;
}
