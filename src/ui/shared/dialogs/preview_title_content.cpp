/*
 * Lays out the title data of a category or a recipe as a preview and a set of input widgets.
 * forCategory and forRecipe translate their model into the common Fields, so the constructor does
 * not need to know which of the two it shows. It first creates the widgets both layouts share,
 * then places them in a column on mobile or in a grid of two equal columns otherwise. The values
 * are read once during construction, so a later change of the model does not reach the widget.
 */
#include "ui/shared/dialogs/preview_title_content.h"

#include "core/data/models/recipe/recipe.h"
#include "core/shared/utils/color_table.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/widgets/atoms/image_with_opacity.h"
#include "ui/shared/widgets/atoms/thumbnail_content.h"
#include "ui/shared/widgets/molecules/color_input.h"
#include "ui/shared/widgets/molecules/slider_input.h"
#include "ui/shared/widgets/molecules/text_input.h"
#include "ui/shared/widgets/molecules/thumbnail_preview.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

constexpr int wideGap = 16;
constexpr int narrowGap = 8;
// Splits the slider's range of 0 to 100 into five parts of 20.
constexpr int transparencyDivisions = 5;

// Makes a field whose text can be read but not edited; the parent owns it.
TextInput* readOnlyField(const QString& label, const QString& text, const char* objectName,
                         QWidget* parent) {
    auto* field = new TextInput(label, QString(), TextInput::Options{.readOnly = true}, parent);
    field->setObjectName(QLatin1String(objectName));
    field->setText(text);
    return field;
}

} // namespace

PreviewTitleContent::PreviewTitleContent(const Fields& fields, bool isMobile, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("PreviewTitleContent"));
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    // The transparency is a whole percentage and the picture takes a fraction: 40 becomes 0.4. The
    // cast has to come before the division, since 40 / 100 in integers would give 0.
    auto* picture = new ImageWithOpacity(fields.picture, double(fields.transparency) / 100, this);
    auto* title = new ThumbnailContent(std::nullopt, fields.name,
                                       ColorTable::computeColorOption(fields.color, texts),
                                       fields.previewPadding, this);
    // The picture and the title text are separate widgets that the preview combines at the fixed
    // previewSize. The title uses the same name and colour as the fields below it, so the preview
    // agrees with them.
    auto* preview = new ThumbnailPreview(fields.previewLabel, picture, title, previewSize, this);
    preview->setObjectName(QStringLiteral("titlePreview"));
    TextInput* name = readOnlyField(fields.nameLabel, fields.name, "nameField", this);
    auto* color = new ColorInput(fields.colorLabel, fields.color, true, this);
    color->setObjectName(QStringLiteral("colorInput"));
    auto* transparency =
        new SliderInput(texts.recipeTitleImageTransparencyLabel(), 0, 100,
                        double(fields.transparency), transparencyDivisions, true, this);
    transparency->setObjectName(QStringLiteral("transparencySlider"));

    if (isMobile) {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(narrowGap);
        // The casts give the list one element type; with four different pointer types the loop
        // could not deduce it.
        for (QWidget* field : {static_cast<QWidget*>(preview), static_cast<QWidget*>(name),
                               static_cast<QWidget*>(color), static_cast<QWidget*>(transparency)})
            column->addWidget(field);
        // The number is left out on this path even when it is set, and returning here keeps a
        // second layout from being put on the widget.
        return;
    }
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(wideGap);
    grid->setVerticalSpacing(wideGap);
    // Equal stretch factors share the spare width evenly between the halves. The preview has only
    // the left one, so the right half of the first row stays empty.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->addWidget(preview, 0, 0);
    // The test is for presence and not for value, so a number of 0 is shown too. The number takes
    // the left half and moves the name to the right; without it the name moves to the left. The
    // third row is the same in both cases.
    if (fields.number) {
        grid->addWidget(
            readOnlyField(fields.numberLabel, QString::number(*fields.number), "numberField", this),
            1, 0);
        grid->addWidget(name, 1, 1);
    } else {
        grid->addWidget(name, 1, 0);
    }
    grid->addWidget(color, 2, 0);
    grid->addWidget(transparency, 2, 1);
}

// The number and its label are not named here and keep their defaults, so the optional is empty
// and the grid has no number field. Designated initializers must follow the order in which Fields
// declares its members.
PreviewTitleContent* PreviewTitleContent::forCategory(const history::RecipeCategory& category,
                                                      bool isMobile, QWidget* parent) {
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    return new PreviewTitleContent(Fields{.previewLabel = texts.categoryNameLetterPreview(),
                                          .previewPadding = QMargins(0, 8, 0, 8),
                                          .picture = category.decodedImage(),
                                          .transparency = category.transparency,
                                          .name = category.name,
                                          .nameLabel = texts.categoryName(),
                                          .color = category.color,
                                          .colorLabel = texts.categoryNameLetterColour()},
                                   isMobile, parent);
}

// Differs from the category in its labels, in the padding of 8 on the left and right as well, and
// in passing on the number, which makes the extra field possible.
PreviewTitleContent* PreviewTitleContent::forRecipe(const Recipe& recipe, bool isMobile,
                                                    QWidget* parent) {
    const AppLocalizations& texts = LocalizationsGetter::of(parent);
    return new PreviewTitleContent(Fields{.previewLabel = texts.recipeTitleLetterPreviewLabel(),
                                          .previewPadding = QMargins(8, 8, 8, 8),
                                          .picture = recipe.decodedImage(),
                                          .transparency = recipe.transparency,
                                          .name = recipe.name,
                                          .nameLabel = texts.recipeTitleNameLabel(),
                                          .color = recipe.color,
                                          .colorLabel = texts.recipeTitleColorLabel(),
                                          .number = recipe.number,
                                          .numberLabel = texts.recipeTitleNumberLabel()},
                                   isMobile, parent);
}
