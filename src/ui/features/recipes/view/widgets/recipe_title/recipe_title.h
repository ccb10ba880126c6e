#pragma once

#include "core/data/models/recipe/recipe.h"
#include "core/features/recipes/utils/recipe_limits.h"
#include "core/shared/utils/crop_controller.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>

class ColorInput;
class FilePathInput;
class ImageCropper;
class ImageCropperPreview;
class ImageWithOpacity;
class QPushButton;
class QStackedLayout;
class RecipeCubit;
class SliderInput;
class TextInput;
class ThumbnailContent;
class ThumbnailPreview;

// Edits what the oven shows as the recipe's title: number, name, colour, picture with its
// transparency and zoom, previewed at the oven's 254 by 56. Every edit goes to the recipe
// holder at once; Apply records the recipe as changed (with the cut picture, when one was
// picked), Reset drops its changes, after a warning for a recipe the back-end does not have.
// A picked picture lives only in the crop controller until Apply and is dropped when another
// recipe is shown or the editor goes.
class RecipeTitle : public QWidget {
    Q_OBJECT
public:
    RecipeTitle(RecipeCubit& cubit, bool isMobile, QWidget* parent = nullptr);
    ~RecipeTitle() override;

    void setInputs(const Recipe& recipe, bool isEditingEnabled);

    TextInput* numberInput() const { return m_number; }
    TextInput* nameInput() const { return m_name; }
    ColorInput* colorInput() const { return m_color; }
    SliderInput* transparencyInput() const { return m_transparency; }
    FilePathInput* fileInput() const { return m_file; }
    ImageCropper* cropper() const { return m_cropper; }
    SliderInput* zoomInput() const { return m_zoom; }
    ThumbnailPreview* preview() const { return m_preview; }
    ThumbnailContent* previewContent() const { return m_previewContent; }
    QPushButton* resetButton() const { return m_reset; }
    QPushButton* applyButton() const { return m_apply; }
    CropController& cropController() { return m_crop; }
    const std::optional<QString>& pickedFile() const { return m_pickedFile; }

    static constexpr int numberLength = 3;
    static constexpr int nameLength = int(recipe_limits::longestName);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createFields();
    void layOutDesktop();
    void layOutMobile();
    void connectFields();
    void retranslate();
    void render();
    void showPreview();
    void handleNumberChange(const QString& text);
    QCoro::Task<> handleFilePick();
    QCoro::Task<> handleApplyChanges();
    QCoro::Task<> handleReset();

    RecipeCubit& m_cubit;
    bool m_isMobile;
    CropController m_crop;
    Recipe m_recipe;
    bool m_isEditingEnabled = false;
    bool m_hasRecipe = false;
    bool m_isRendering = false;
    std::optional<QString> m_pickedFile;

    ThumbnailPreview* m_preview = nullptr;
    QStackedLayout* m_previewBackground = nullptr;
    ImageWithOpacity* m_storedPicture = nullptr;
    ImageCropperPreview* m_pickedPicture = nullptr;
    ThumbnailContent* m_previewContent = nullptr;
    TextInput* m_number = nullptr;
    TextInput* m_name = nullptr;
    ColorInput* m_color = nullptr;
    SliderInput* m_transparency = nullptr;
    FilePathInput* m_file = nullptr;
    ImageCropper* m_cropper = nullptr;
    SliderInput* m_zoom = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_apply = nullptr;
};
