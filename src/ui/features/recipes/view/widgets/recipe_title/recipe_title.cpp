/*
 * Edits the title of a recipe (number, name, colour and picture) next to a preview. Data runs in a
 * circle: setInputs stores the recipe and render fills the fields from it, while an edit goes to
 * the cubit as an update and shows in the preview once the changed recipe comes back through
 * setInputs. A picked picture stays outside that circle, in m_crop, until Apply cuts it and hands
 * it to the cubit; setTitlePicturePending tells the cubit about it meanwhile. m_isRendering keeps
 * text that render writes into the number and name fields from returning as edits.
 */
#include "ui/features/recipes/view/widgets/recipe_title/recipe_title.h"

#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/foundation/utils/three_digit_number.h"
#include "core/shared/utils/color_table.h"
#include "ui/features/recipes/view/dialogs/recipes_delete_dialog.h"
#include "ui/features/recipes/view/dialogs/recipes_info_dialog.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/file_dialogs/file_dialog_service.h"
#include "ui/shared/widgets/atoms/color_dropdown.h"
#include "ui/shared/widgets/atoms/image_cropper_preview.h"
#include "ui/shared/widgets/atoms/image_with_opacity.h"
#include "ui/shared/widgets/atoms/slider_with_text_field.h"
#include "ui/shared/widgets/atoms/thumbnail_content.h"
#include "ui/shared/widgets/molecules/color_input.h"
#include "ui/shared/widgets/molecules/file_path_input.h"
#include "ui/shared/widgets/molecules/flow_layout.h"
#include "ui/shared/widgets/molecules/image_cropper.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/text_input.h"
#include "ui/shared/widgets/molecules/thumbnail_preview.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSlider>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

constexpr int rowGap = 16;
constexpr int previewColumnWidth = 250;
constexpr int mobileMaximumHeight = 400;
constexpr double transparencyMinimum = 0;
constexpr double transparencyMaximum = 100;
constexpr int transparencyDivisions = 5;
constexpr double zoomMinimum = 10;
constexpr double zoomMaximum = 200;
constexpr int zoomDivisions = 10;

// New inputs restart a slider, so only a changed value or lock reaches it; a drag is left
// alone.
void showSlider(SliderInput* input, double minimum, double maximum, double value, int divisions,
                bool disabled) {
    // Read from the inner slider itself, so no second copy of the lock has to be kept in step.
    const bool isDisabled = !input->slider()->slider()->isEnabled();
    // A value below the minimum is compared as the minimum: a stored zoom of 0 counts as 10, so a
    // slider already standing at 10 is not restarted on each render.
    if (input->currentValue() == std::max(minimum, value) && isDisabled == disabled)
        return;
    input->setInputs(minimum, maximum, value, divisions, disabled);
}

// The field shows the text unless it holds it already; the cursor then stays where it is.
void showText(TextInput* input, const QString& text) {
    if (input->text() != text)
        input->setText(text);
}

} // namespace

RecipeTitle::RecipeTitle(RecipeCubit& cubit, bool isMobile, QWidget* parent)
    : QWidget(parent)
    , m_cubit(cubit)
    , m_isMobile(isMobile) {
    setObjectName(QStringLiteral("RecipeTitle"));
    // The order matters: layouts and connections use the widgets made here, and retranslate and
    // render fill them. m_recipe still has its default value at this point; the first setInputs
    // brings the real one.
    createFields();
    if (isMobile)
        layOutMobile();
    else
        layOutDesktop();
    connectFields();
    retranslate();
    render();
}

RecipeTitle::~RecipeTitle() {
    // The picked picture goes with its editor, and so does its note: left behind, it would
    // count an edit nobody can apply. Withdrawn later, since the widgets this one lies in
    // still watch the holder while they are taken down.
    if (!m_crop.imageBytes())
        return;
    // The lambda holds the cubit and not this title, which is gone by the time it runs. With the
    // cubit as context object, Qt drops the queued call if the cubit is destroyed first.
    QMetaObject::invokeMethod(
        &m_cubit, [cubit = &m_cubit] { cubit->setTitlePicturePending(false); },
        Qt::QueuedConnection);
}

void RecipeTitle::createFields() {
    m_storedPicture = new ImageWithOpacity(std::nullopt, 1.0, this);
    // The preview and the cropper below are given the same m_crop, so what is moved or zoomed in
    // one shows in the other.
    m_pickedPicture = new ImageCropperPreview(m_crop, 1.0, this);
    auto* background = new QWidget(this);
    m_previewBackground = new QStackedLayout(background);
    // Only the current one of the two pictures is visible; showPreview chooses it.
    m_previewBackground->setStackingMode(QStackedLayout::StackOne);
    m_previewBackground->addWidget(m_storedPicture);
    m_previewBackground->addWidget(m_pickedPicture);
    m_previewContent =
        new ThumbnailContent(QString(), QString(), Qt::white, QMargins(8, 8, 8, 8), this);
    m_preview = new ThumbnailPreview(QString(), background, m_previewContent,
                                     ThumbnailPreview::titleSize, this);
    m_preview->setObjectName(QStringLiteral("titlePreview"));

    // The fields start without labels and locked. retranslate supplies the texts, and render lifts
    // the lock once setInputs has allowed editing.
    m_number =
        new TextInput(QString(), QString(),
                      {.readOnly = true, .digitsOnly = true, .maxLength = numberLength}, this);
    m_number->setObjectName(QStringLiteral("recipeNumberInput"));
    m_name = new TextInput(QString(), QString(), {.readOnly = true, .maxLength = nameLength}, this);
    m_name->setObjectName(QStringLiteral("recipeNameInput"));
    m_color = new ColorInput(QString(), std::nullopt, true, this);
    m_color->setObjectName(QStringLiteral("recipeColorInput"));
    m_transparency = new SliderInput(QString(), transparencyMinimum, transparencyMaximum,
                                     transparencyMaximum, transparencyDivisions, true, this);
    m_transparency->setObjectName(QStringLiteral("recipeTransparencyInput"));
    m_file = new FilePathInput(QString(), true, std::nullopt, this);
    m_file->setObjectName(QStringLiteral("recipeImageFileInput"));
    m_cropper = new ImageCropper(QString(), m_crop, this);
    m_cropper->setObjectName(QStringLiteral("recipeImageCropper"));
    m_zoom = new SliderInput(QString(), zoomMinimum, zoomMaximum, 100, zoomDivisions, true, this);
    m_zoom->setObjectName(QStringLiteral("recipeZoomInput"));
    m_reset = new QPushButton(this);
    m_reset->setObjectName(QStringLiteral("recipeTitleReset"));
    m_apply = new QPushButton(this);
    m_apply->setObjectName(QStringLiteral("recipeTitleApply"));
    // Push buttons in a QDialog are auto-default, so Enter in a field could press one of them.
    // Here Enter is left to the returnPressed connections.
    for (QPushButton* button : {m_reset, m_apply})
        button->setAutoDefault(false);
}

void RecipeTitle::layOutDesktop() {
    auto* previewColumn = new QWidget(this);
    previewColumn->setFixedWidth(previewColumnWidth + 8);
    auto* previewLayout = new QVBoxLayout(previewColumn);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(m_preview);
    // Two equal columns, or one in a narrow window; the empty halves keep each pair in its
    // row.
    auto* halves = new FlowLayout(nullptr, Qt::AlignLeft);
    halves->setUniformColumns(2);
    halves->setSpacing(rowGap);
    // Read two by two, the list gives the rows: preview and blank, number and name, colour and
    // transparency, file and blank, cropper and zoom.
    for (QWidget* half :
         {previewColumn, new QWidget(this), static_cast<QWidget*>(m_number),
          static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_color),
          static_cast<QWidget*>(m_transparency), static_cast<QWidget*>(m_file), new QWidget(this),
          static_cast<QWidget*>(m_cropper), static_cast<QWidget*>(m_zoom)})
        halves->addWidget(half);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_reset);
    buttons->addWidget(m_apply);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(rowGap);
    layout->addLayout(halves);
    layout->addLayout(buttons);
}

void RecipeTitle::layOutMobile() {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("recipeTitleScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(mobileMaximumHeight);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* column = new QWidget;
    column->setObjectName(QStringLiteral("recipeTitleColumn"));
    // The column is matched by its object name, so the fields inside it keep their own
    // backgrounds. Renaming the column means changing this rule as well.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QWidget#recipeTitleColumn"
                                         " { background: transparent; }"));
    auto* items = new QVBoxLayout(column);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(8);
    for (QWidget* item : {static_cast<QWidget*>(m_preview), static_cast<QWidget*>(m_number),
                          static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_color),
                          static_cast<QWidget*>(m_transparency), static_cast<QWidget*>(m_file),
                          static_cast<QWidget*>(m_cropper), static_cast<QWidget*>(m_zoom)})
        items->addWidget(item);
    // Takes up spare height below the last field, so the fields stay together at the top.
    items->addStretch();
    // The scroll area becomes the owner of the column, which was made without a parent, and the
    // fields in its layout become the column's children.
    scroll->setWidget(column);

    // The buttons stay outside the scroll area, so they remain in view however far the fields are
    // scrolled.
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_reset, 1);
    buttons->addWidget(m_apply, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(scroll);
    layout->addLayout(buttons);
}

void RecipeTitle::connectFields() {
    connect(m_number, &TextInput::textChanged, this, &RecipeTitle::handleNumberChange);
    connect(m_name, &TextInput::textChanged, this, [this](const QString& text) {
        // Text written by render is the recipe's own name and must not go back as an edit.
        // handleNumberChange makes the same test for the number.
        if (!m_isRendering)
            m_cubit.updateSelectedRecipe(SetRecipeName{text});
    });
    connect(m_color, &ColorInput::changed, this, [this](const QString& storedName) {
        m_cubit.updateSelectedRecipe(SetRecipeColor{storedName});
    });
    connect(m_transparency, &SliderInput::changed, this, [this](double value) {
        // The slider reports a double and the recipe keeps a whole number; the cast drops the
        // fraction, so 39.8 is stored as 39.
        m_cubit.updateSelectedRecipe(SetRecipeTransparency{static_cast<qint64>(value)});
    });
    connect(m_zoom, &SliderInput::changed, this, [this](double value) {
        m_cubit.updateSelectedRecipe(SetRecipeImageZoom{static_cast<qint64>(value)});
    });
    // Zooming on the picture sends the same update as the zoom slider, so both controls edit one
    // value of the recipe.
    connect(m_cropper, &ImageCropper::zoomChanged, this, [this](double zoom) {
        m_cubit.updateSelectedRecipe(SetRecipeImageZoom{static_cast<qint64>(zoom)});
    });
    // A change of the crop refreshes the preview alone and leaves the fields untouched, unlike a
    // full render.
    connect(&m_crop, &CropController::changed, this, &RecipeTitle::showPreview);
    // A picture moved after Apply is a new edit that Apply has not recorded.
    connect(m_cropper, &ImageCropper::pictureMoved, this,
            [this] { m_cubit.setTitlePicturePending(true); });
    connect(m_file, &FilePathInput::pickRequested, this, &RecipeTitle::handleFilePick);
    connect(m_apply, &QPushButton::clicked, this, &RecipeTitle::handleApplyChanges);
    connect(m_reset, &QPushButton::clicked, this, &RecipeTitle::handleReset);
    // Enter in the number or the name applies, as the Apply button does.
    for (TextInput* input : {m_number, m_name})
        connect(input->lineEdit(), &QLineEdit::returnPressed, this, [this] {
            // The lock is tested here because the fields are merely read-only while editing is
            // off, whereas render hides the Apply button altogether.
            if (m_isEditingEnabled)
                handleApplyChanges();
        });
    setTabOrder(m_number->lineEdit(), m_name->lineEdit());
    setTabOrder(m_name->lineEdit(), m_color->dropdown());
}

void RecipeTitle::setInputs(const Recipe& recipe, bool isEditingEnabled) {
    // Both comparisons need the previous recipe, so they come before the assignment to m_recipe.
    // The first call counts as another recipe whatever its deviceUuid, because m_recipe holds only
    // defaults until then.
    const bool otherRecipe = !m_hasRecipe || recipe.deviceUuid != m_recipe.deviceUuid;
    const bool zoomChanged = recipe.imageZoom != m_recipe.imageZoom;
    m_recipe = recipe;
    m_hasRecipe = true;
    m_isEditingEnabled = isEditingEnabled;
    // A picked picture never carries over to another recipe.
    if (otherRecipe) {
        m_pickedFile.reset();
        m_crop.clear();
        // A refusal shown under the file field belongs to a file picked for the previous recipe.
        m_file->setMessage(QString());
    }
    // The recipe keeps the zoom in percent and the controller takes a factor: 150 becomes 1.5.
    m_crop.updatePreview(double(recipe.imageZoom) / 100.0);
    // The crop is redone only for a new zoom on a picked picture; a changed name or colour leaves
    // it alone.
    if (zoomChanged && m_crop.imageBytes())
        m_crop.updateCrop();
    render();
}

void RecipeTitle::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void RecipeTitle::retranslate() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_preview->setLabel(texts.recipeTitleLetterPreviewLabel());
    m_number->setLabel(texts.recipeTitleNumberLabel());
    m_name->setLabel(texts.recipeTitleNameLabel());
    m_color->setLabel(texts.recipeTitleColorLabel());
    m_transparency->setLabel(texts.recipeTitleImageTransparencyLabel());
    m_file->setLabel(texts.recipeTitleImagePathLabel());
    m_cropper->setLabel(texts.recipeTitleImagePreviewLabel());
    m_zoom->setLabel(texts.recipeTitleImageZoomLabel());
    m_reset->setText(texts.recipeTitleCancelButton());
    m_apply->setText(texts.recipeTitleApplyButton());
    // The placeholder for a missing file and the colour passed to the preview also depend on the
    // language, and render is what sets them.
    render();
}

void RecipeTitle::render() {
    // What the fields report while they are filled from the recipe is no edit.
    const QScopedValueRollback rendering(m_isRendering, true);
    const bool editing = m_isEditingEnabled;
    showText(m_number, QString::number(m_recipe.number));
    showText(m_name, m_recipe.name);
    m_number->setReadOnly(!editing);
    m_name->setReadOnly(!editing);
    m_color->setValue(m_recipe.color);
    m_color->dropdown()->setDisabled(!editing);
    showSlider(m_transparency, transparencyMinimum, transparencyMaximum,
               double(m_recipe.transparency), transparencyDivisions, !editing);
    // Shows the path of the picked file or, without one, a translated placeholder.
    m_file->setPath(m_pickedFile.value_or(LocalizationsGetter::of(this).noFileSelected()));
    m_file->setEnabled(editing);
    // The controller's bytes, not m_pickedFile, decide whether a picture is picked; showPreview,
    // the destructor and Apply ask the same question.
    const bool hasPicture = m_crop.imageBytes().has_value();
    m_cropper->setVisible(hasPicture);
    m_zoom->setVisible(hasPicture);
    // The zoom slider is filled only while it is shown. It may hold an older value when hidden,
    // and the render that reveals it brings it up to date.
    if (hasPicture)
        showSlider(m_zoom, zoomMinimum, zoomMaximum, double(m_recipe.imageZoom), zoomDivisions,
                   !editing);
    m_reset->setVisible(editing);
    m_apply->setVisible(editing);

    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_previewContent->setNumber(threeDigitNumber(m_recipe.number));
    m_previewContent->setName(m_recipe.name);
    m_previewContent->setNameColor(ColorTable::computeColorOption(m_recipe.color, texts));
    m_storedPicture->setBytes(m_recipe.decodedImage());
    // Comes last because it puts the recipe's transparency on the pictures and chooses the one on
    // top.
    showPreview();
}

void RecipeTitle::showPreview() {
    // The stored transparency works as an opacity: 100 gives 1.0, fully opaque, and 40 gives 0.4.
    const double opacity = double(m_recipe.transparency) / 100.0;
    const bool picked = m_crop.imageBytes().has_value();
    m_storedPicture->setOpacity(opacity);
    m_pickedPicture->setOpacity(opacity);
    m_previewBackground->setCurrentWidget(picked ? static_cast<QWidget*>(m_pickedPicture)
                                                 : static_cast<QWidget*>(m_storedPicture));
    // A moved crop changes neither the opacity nor the current widget, so the repaint is requested
    // explicitly.
    m_pickedPicture->update();
}

void RecipeTitle::handleNumberChange(const QString& text) {
    if (m_isRendering)
        return;
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    // Empty text does not convert, so clearing the field sends nothing: the recipe keeps its last
    // number, and the next render writes it back into the field.
    if (isNumber)
        m_cubit.updateSelectedRecipe(SetRecipeNumber{number});
}

QCoro::Task<> RecipeTitle::handleFilePick() {
    if (!m_isEditingEnabled)
        co_return;
    // The title can be destroyed while the file dialog is open. The guarded pointer is null then,
    // and it is tested after the wait before a member is touched.
    QPointer<RecipeTitle> self(this);
    // See CODING_STYLE.md, "GCC 12 and co_await".
    FileDialogService::Request request;
    request.title = LocalizationsGetter::of(this).recipeTitleImagePathLabel();
    request.extensions = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                          QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("webp")};
    // The local shared pointer keeps the service alive for the whole wait, even if another one
    // becomes current meanwhile.
    const std::shared_ptr<FileDialogService> dialogs = FileDialogService::current();
    const std::optional<QString> path = co_await dialogs->open(this, std::move(request));
    if (!path || !self)
        co_return;
    // A file that cannot be read or is no picture is refused with the reason under the file
    // field and leaves the title as it was, a picture picked before included.
    const CropController::PictureCheck check = m_cropper->loadPictureFile(*path);
    if (check != CropController::PictureCheck::Accepted) {
        m_file->setMessage(ImageCropper::pickRefusalText(check, LocalizationsGetter::of(this)));
        co_return;
    }
    // Removes the reason left by an earlier refused file.
    m_file->setMessage(QString());
    m_pickedFile = *path;
    // A new picture starts fully opaque and at a zoom factor of 1.0, whatever was set for the one
    // before.
    m_cubit.updateSelectedRecipe(SetRecipeTransparency{100});
    m_cubit.updateSelectedRecipe(SetRecipeImageZoom{100});
    // The recipe in the cubit does not contain the picture yet, so the cubit has to be told that
    // an edit is waiting for Apply.
    m_cubit.setTitlePicturePending(true);
    // Needed even when both values were 100 already: the path, the cropper and the zoom slider
    // depend on m_pickedFile and m_crop, which are not part of the recipe.
    render();
}

// Puts a picked picture into the recipe, applies all edits and then reports success. The fields
// need no collecting here, since each of their edits has already gone to the cubit.
QCoro::Task<> RecipeTitle::handleApplyChanges() {
    // Asked once at the start, so that the withdrawal of the pending note below rests on the same
    // answer as the cut.
    const bool withPicture = m_crop.imageBytes().has_value();
    if (withPicture) {
        const std::optional<QString> cut = m_crop.handleCrop();
        // A picture that does not decode is not applied, and nothing else is either.
        if (!cut)
            co_return;
        // Must come before applyChanges, so that the picture is applied together with the other
        // edits.
        m_cubit.updateSelectedRecipe(SetRecipeImageData{*cut});
    }
    m_cubit.applyChanges();
    // A picture picked in the other layout's title is still pending there.
    if (withPicture)
        m_cubit.setTitlePicturePending(false);
    QString applied = LocalizationsGetter::of(this).changesAppliedSuccessfully();
    co_await RecipesInfoDialog::show(this, std::move(applied));
}

QCoro::Task<> RecipeTitle::handleReset() {
    QPointer<RecipeTitle> self(this);
    m_crop.clear();
    m_cubit.setTitlePicturePending(false);
    // Without a picture in m_crop, this hides the cropper and the zoom slider and brings the
    // stored picture back into the preview.
    render();
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    // Fetched before the waits, because the title through which the texts are looked up may be
    // gone afterwards.
    QString cleared = texts.changesClearedSuccessfully();
    // A recipe with id 0 is reset only after the delete dialog has been confirmed; any other id
    // goes straight to resetChanges.
    if (m_recipe.id == 0) {
        std::optional<QString> warning = texts.recipeWarning();
        const bool confirmed = co_await RecipesDeleteDialog::show(this, std::move(warning));
        if (!confirmed || !self)
            co_return;
    }
    m_cubit.resetChanges();
    // The title may not outlive the reset, so the guarded pointer is tested again before it serves
    // as the dialog's parent.
    if (self)
        co_await RecipesInfoDialog::show(self, std::move(cleared));
}
