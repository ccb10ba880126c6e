/*
 * Edits a working copy of a category, m_model, and hands it back when the user applies. Field
 * handlers write into the copy and most then call refreshPreview, which redraws the sample title
 * from it. A picked picture goes through m_crop, shared by the cropper, the live preview and the
 * final crop; until one is picked, the stored picture is shown and the crop fields stay hidden.
 * Both ways of closing end by clearing the cubit's pending action.
 */
#include "ui/features/category/view/dialogs/new_category_dialog.h"

#include "core/features/category/cubit/category_cubit.h"
#include "core/shared/utils/color_table.h"
#include "ui/features/category/view/dialogs/category_dialog_title_bar.h"
#include "ui/features/category/view/dialogs/category_info_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/dialog_title_bar.h"
#include "ui/shared/file_dialogs/file_dialog_service.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/image_cropper_preview.h"
#include "ui/shared/widgets/atoms/image_with_opacity.h"
#include "ui/shared/widgets/atoms/thumbnail_content.h"
#include "ui/shared/widgets/molecules/color_input.h"
#include "ui/shared/widgets/molecules/file_path_input.h"
#include "ui/shared/widgets/molecules/image_cropper.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/text_input.h"
#include "ui/shared/widgets/molecules/thumbnail_preview.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
constexpr int gap = 16;
constexpr int transparencyDivisions = 10;
constexpr int zoomDivisions = 20;
constexpr double zoomMinimum = 10;
constexpr double zoomMaximum = 200;
// A newly picked picture starts with this value for both zoom and transparency, whatever the
// category had before.
constexpr qint64 pickedPercent = 100;
const QStringList pictureExtensions{"jpg", "jpeg", "png", "bmp", "gif", "webp"};

DialogShape dialogShape() {
    DialogShape shape;
    shape.minimumWidth = 560;
    shape.maximumWidth = NewCategoryDialog::maximumWidth;
    shape.fillsMobileWindow = true;
    return shape;
}

// An existing payload is copied, so edits leave the row untouched. Without one, the model starts
// with id 0 and the colour "Red", plus the row's name if there is a row. A given row must have a
// non-null item, as it is read without a test.
menu::CategoryModel startModel(const std::optional<MenuRow>& selectedItem) {
    if (selectedItem && selectedItem->item->category)
        return *selectedItem->item->category;
    menu::CategoryModel created{.id = 0, .color = QStringLiteral("Red")};
    // A category row that came without its payload keeps at least its name.
    if (selectedItem)
        created.name = selectedItem->item->name;
    return created;
}

// The stored number works as an opacity in percent: 100 gives 1.0, fully opaque, and 30 gives 0.3.
double opacityOf(qint64 transparency) {
    return double(transparency) / 100.0;
}
} // namespace

NewCategoryDialog::NewCategoryDialog(CategoryCubit& cubit,
                                     const std::optional<MenuRow>& selectedItem,
                                     bool isEditingEnabled, QWidget* parent)
    : DialogHost(parent, dialogShape())
    , m_cubit(&cubit)
    , m_isEditingEnabled(isEditingEnabled)
    , m_model(startModel(selectedItem))
    , m_titleBar(createCategoryDialogTitleBar(
          selectedItem ? LocalizationsGetter::of(parent).buttonEditCategory()
                       : LocalizationsGetter::of(parent).buttonNewCategory(),
          this)) {
    setObjectName(QStringLiteral("NewCategoryDialog"));
    setWindowTitle(m_titleBar->titleLabel()->text());
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    const bool locked = !isEditingEnabled;
    m_name =
        new TextInput(texts.categoryName(), QString(),
                      TextInput::Options{.readOnly = locked, .maxLength = nameMaximumLength}, this);
    m_name->setObjectName(QStringLiteral("categoryNameInput"));
    // The name is set before textChanged is connected. Its handler ends in refreshPreview, which
    // needs the preview widgets that buildPreview makes further down.
    m_name->setText(m_model.name);
    m_color = new ColorInput(texts.categoryNameLetterColour(), m_model.color, locked, this);
    m_color->setObjectName(QStringLiteral("categoryColorInput"));
    m_transparency =
        new SliderInput(texts.recipeTitleImageTransparencyLabel(), 0, 100,
                        double(m_model.transparency), transparencyDivisions, locked, this);
    m_transparency->setObjectName(QStringLiteral("transparencySlider"));
    m_file = new FilePathInput(texts.categoryImageFile(), locked, texts.noFileSelected(), this);
    m_file->setObjectName(QStringLiteral("categoryImageFileInput"));
    // The cropper works on m_crop, the same object the live preview draws from and
    // handleApplyChanges crops with. It stays hidden, like the zoom slider, until pickFile accepts
    // a picture.
    m_cropper = new ImageCropper(texts.categoryImagePreview(), m_crop, this);
    m_cropper->hide();
    m_zoom = new SliderInput(texts.recipeTitleImageZoomLabel(), zoomMinimum, zoomMaximum,
                             double(m_model.imageZoom), zoomDivisions, locked, this);
    m_zoom->setObjectName(QStringLiteral("zoomSlider"));
    m_zoom->hide();

    connect(m_name, &TextInput::textChanged, this, &NewCategoryDialog::handleNameChange);
    connect(m_color, &ColorInput::changed, this, &NewCategoryDialog::handleColorChange);
    connect(m_transparency, &SliderInput::changed, this, &NewCategoryDialog::handleOpacityChange);
    connect(m_zoom, &SliderInput::changed, this, &NewCategoryDialog::handleZoomChange);
    // Zooming inside the cropper must also move the slider; handleZoomChange covers the opposite
    // direction. The model keeps whole percent, so 87.6 is stored as 87, while the slider is given
    // the full value.
    connect(m_cropper, &ImageCropper::zoomChanged, this, [this](double zoom) {
        m_model.imageZoom = qint64(zoom);
        m_zoom->setInputs(zoomMinimum, zoomMaximum, zoom, zoomDivisions, !m_isEditingEnabled);
    });
    connect(m_file, &FilePathInput::pickRequested, this, [this] { handleFilePick(); });
    connect(m_titleBar, &DialogTitleBar::closeRequested, this, &NewCategoryDialog::handleCancel);

    auto* body = new QWidget(this);
    // The preview and the buttons are made once, the same for both layouts; the layout functions
    // only place them.
    QWidget* preview = buildPreview();
    QWidget* buttons = buildButtons();
    if (ThemeGetter::isMobile(parent))
        buildMobile(body, preview, buttons);
    else
        buildDesktop(body, preview, buttons);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(body);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { "
                                         "background: transparent; }"));
    // A body with a height hint of 300 gets a minimum of 300 and one of 700 gets 480, so a long
    // form scrolls instead of forcing a tall dialog.
    scroll->setMinimumHeight(std::min(body->sizeHint().height(), 480));
    contentLayout()->addWidget(m_titleBar);
    contentLayout()->addWidget(scroll, 1);
    // Needs the widgets from buildPreview; it gives the sample title its real colour in place of
    // the initial white.
    refreshPreview();
}

QCoro::Task<std::optional<menu::CategoryModel>>
NewCategoryDialog::show(QWidget* context, CategoryCubit& cubit, std::optional<MenuRow> selectedItem,
                        bool isEditingEnabled) {
    // The answer is the model that handleApplyChanges passes to finishWith; handleCancel rejects
    // without passing one.
    return answerOf<menu::CategoryModel>(
        new NewCategoryDialog(cubit, selectedItem, isEditingEnabled, context));
}

// Both pictures sit in one stack: the stored one from the model and the live one that follows
// m_crop. refreshPreview picks which is on top, so this must run before its first call.
QWidget* NewCategoryDialog::buildPreview() {
    const AppLocalizations& texts = LocalizationsGetter::of(parentWidget());
    m_previewPicture = new QStackedWidget(this);
    m_storedPicture = new ImageWithOpacity(m_model.decodedImage(), opacityOf(m_model.transparency),
                                           m_previewPicture);
    m_livePicture =
        new ImageCropperPreview(m_crop, opacityOf(m_model.transparency), m_previewPicture);
    m_previewPicture->addWidget(m_storedPicture);
    m_previewPicture->addWidget(m_livePicture);
    m_previewTitle = new ThumbnailContent(std::nullopt, m_model.name, QColor(Qt::white),
                                          QMargins(12, 0, 12, 0), this);
    auto* preview = new ThumbnailPreview(texts.categoryNameLetterPreview(), m_previewPicture,
                                         m_previewTitle, ThumbnailPreview::titleSize, this);
    preview->setObjectName(QStringLiteral("categoryTitlePreview"));
    return preview;
}

QWidget* NewCategoryDialog::buildButtons() {
    const AppLocalizations& texts = LocalizationsGetter::of(parentWidget());
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_reset = new QPushButton(texts.recipeTitleCancelButton(), row);
    m_reset->setObjectName(QStringLiteral("resetButton"));
    m_apply = new FilledButton(texts.recipeTitleApplyButton(), row);
    m_apply->setObjectName(QStringLiteral("applyButton"));
    connect(m_reset, &QPushButton::clicked, this, &NewCategoryDialog::handleCancel);
    connect(m_apply, &QPushButton::clicked, this, &NewCategoryDialog::handleApplyChanges);
    layout->addWidget(m_reset);
    layout->addWidget(m_apply);
    return row;
}

// The cropper and the zoom slider share row 4, so the whole row is empty until a picture is
// picked. The buttons stand in the right column below them.
void NewCategoryDialog::buildDesktop(QWidget* body, QWidget* preview, QWidget* buttons) {
    auto* grid = new QGridLayout(body);
    grid->setContentsMargins(gap, gap, gap, gap);
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(gap);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(preview, 0, 0);
    grid->addWidget(m_name, 1, 0);
    grid->addWidget(m_color, 2, 0);
    grid->addWidget(m_transparency, 2, 1);
    grid->addWidget(m_file, 3, 0);
    grid->addWidget(m_cropper, 4, 0);
    grid->addWidget(m_zoom, 4, 1, Qt::AlignTop);
    grid->addWidget(buttons, 5, 1, Qt::AlignRight);
}

void NewCategoryDialog::buildMobile(QWidget* body, QWidget* preview, QWidget* buttons) {
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);
    for (QWidget* field : {preview, static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_color),
                           static_cast<QWidget*>(m_transparency), static_cast<QWidget*>(m_file),
                           static_cast<QWidget*>(m_cropper), static_cast<QWidget*>(m_zoom)})
        column->addWidget(field);
    column->addWidget(buttons, 0, Qt::AlignHCenter);
    // Takes up spare height, so the fields stay together at the top of a tall window.
    column->addStretch();
}

QLabel* NewCategoryDialog::fileMessage() const {
    return m_file->messageLabel();
}

void NewCategoryDialog::handleNameChange() {
    m_model.name = m_name->text();
    refreshPreview();
}

void NewCategoryDialog::handleColorChange(const QString& value) {
    m_model.color = value;
    refreshPreview();
}

// The fraction is dropped, so the model holds whole percent.
void NewCategoryDialog::handleOpacityChange(double value) {
    m_model.transparency = qint64(value);
    refreshPreview();
}

void NewCategoryDialog::handleZoomChange(double value) {
    m_model.imageZoom = qint64(value);
    // Passes on the truncated value from the model, so the cropper and the model agree: 19.5 on
    // the slider becomes 19 in both.
    m_cropper->setZoom(double(m_model.imageZoom));
}

QCoro::Task<> NewCategoryDialog::handleFilePick() {
    if (!m_isEditingEnabled)
        co_return;
    // The dialog may be destroyed while the file dialog is open; the guarded pointer shows this
    // after the wait, before a member is touched.
    const QPointer<NewCategoryDialog> self(this);
    // See CODING_STYLE.md, "GCC 12 and co_await".
    FileDialogService::Request request{.title = LocalizationsGetter::of(this).categoryImageFile(),
                                       .extensions = pictureExtensions};
    const std::optional<QString> path =
        co_await FileDialogService::current()->open(this, std::move(request));
    // No path means that no file was chosen, and the form stays as it was.
    if (self && path)
        pickFile(*path);
}

// Returns true only when the picture was taken over. The editing test is repeated here because
// this method can be called without handleFilePick.
bool NewCategoryDialog::pickFile(const QString& path) {
    if (!m_isEditingEnabled)
        return false;
    // The size and the format are checked before the picture is read; a refusal keeps the
    // picture and the fields as they were.
    const CropController::PictureCheck check = m_cropper->loadPictureFile(path);
    if (check != CropController::PictureCheck::Accepted) {
        m_file->setMessage(ImageCropper::pickRefusalText(check, LocalizationsGetter::of(this)));
        return false;
    }
    // Removes the message that an earlier refused file may have left.
    m_file->setMessage(QString());
    // From here on the dialog counts as having a new picture: refreshPreview shows the live
    // preview, and applying crops it. It must be set before the refreshPreview call below.
    m_pickedFile = path;
    m_file->setPath(path);
    m_model.imageZoom = pickedPercent;
    m_model.transparency = pickedPercent;
    const bool locked = !m_isEditingEnabled;
    // The model was set directly, so the sliders and the cropper are now brought to the same 100.
    m_transparency->setInputs(0, 100, double(pickedPercent), transparencyDivisions, locked);
    m_zoom->setInputs(zoomMinimum, zoomMaximum, double(pickedPercent), zoomDivisions, locked);
    m_cropper->setZoom(double(pickedPercent));
    m_cropper->show();
    m_zoom->show();
    refreshPreview();
    return true;
}

void NewCategoryDialog::handleCancel() {
    // The pointer is copied first, so nothing after reject reads a member of the dialog.
    const QPointer<CategoryCubit> cubit = m_cubit;
    reject();
    if (cubit)
        cubit->clearAction();
}

void NewCategoryDialog::handleApplyChanges() {
    // Without a picked file there is nothing to crop, and the category keeps its stored picture.
    // The same holds when handleCrop returns no result.
    if (const std::optional<QString> cropped = m_pickedFile ? m_crop.handleCrop() : std::nullopt)
        m_model.imageData = cropped;
    // The cubit and the parent are fetched before finishWith closes the dialog; the steps after it
    // use these locals alone.
    const QPointer<CategoryCubit> cubit = m_cubit;
    QWidget* host = parentWidget();
    finishWith(QVariant::fromValue(m_model));
    if (host)
        CategoryInfoDialog::show(host);
    if (cubit)
        cubit->clearAction();
}

// Brings the preview in line with m_model and m_pickedFile. Zoom is not handled here, as it
// reaches the live picture through m_crop.
void NewCategoryDialog::refreshPreview() {
    const double opacity = opacityOf(m_model.transparency);
    // Both pictures get the opacity, including the one not on show, so switching between them
    // needs no further update.
    m_storedPicture->setOpacity(opacity);
    m_livePicture->setOpacity(opacity);
    m_previewPicture->setCurrentWidget(m_pickedFile ? static_cast<QWidget*>(m_livePicture)
                                                    : m_storedPicture);
    m_previewTitle->setName(m_model.name);
    // The model stores the colour as a name such as "Red"; the table turns it into the colour to
    // draw with.
    m_previewTitle->setNameColor(
        ColorTable::computeColorOption(m_model.color, LocalizationsGetter::of(this)));
}
