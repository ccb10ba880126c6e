#pragma once

#include "core/data/models/category/category_model.h"
#include "core/features/category/cubit/state/menu_row.h"
#include "core/features/recipes/utils/menu_row_limits.h"
#include "core/shared/utils/crop_controller.h"
#include "ui/shared/dialogs/dialog_host.h"

#include <QPointer>

#include <optional>

class CategoryCubit;
class ColorInput;
class DialogTitleBar;
class FilePathInput;
class ImageCropper;
class ImageCropperPreview;
class ImageWithOpacity;
class QLabel;
class QPushButton;
class QStackedWidget;
class SliderInput;
class TextInput;
class ThumbnailContent;

// Creates a category, or edits the selected one, on a private copy: the name, the colour of
// the name letters, the title picture picked from a file and cropped to the title format,
// its zoom and transparency, with the title previewed as the oven shows it. Apply answers
// the category and tells that the changes were applied; Reset answers none. Locked for
// editing, every field is read-only and no file can be picked.
class NewCategoryDialog : public DialogHost {
    Q_OBJECT
public:
    static constexpr int nameMaximumLength = int(menu_row_limits::longestName);
    static constexpr int maximumWidth = 800;

    // selectedItem none creates; a row edits its category payload.
    NewCategoryDialog(CategoryCubit& cubit, const std::optional<MenuRow>& selectedItem,
                      bool isEditingEnabled, QWidget* parent);

    // The category of an Apply; none after Reset or when closed otherwise.
    static QCoro::Task<std::optional<menu::CategoryModel>> show(QWidget* context,
                                                                CategoryCubit& cubit,
                                                                std::optional<MenuRow> selectedItem,
                                                                bool isEditingEnabled);

    const menu::CategoryModel& categoryModel() const { return m_model; }
    bool hasPickedPicture() const { return m_pickedFile.has_value(); }
    // Loads a picked file as the file dialog's answer would; a refused file changes nothing and
    // says why. False for a refusal and while editing is locked.
    bool pickFile(const QString& path);

    DialogTitleBar* titleBar() const { return m_titleBar; }
    TextInput* nameInput() const { return m_name; }
    ColorInput* colorInput() const { return m_color; }
    SliderInput* transparencySlider() const { return m_transparency; }
    FilePathInput* fileInput() const { return m_file; }
    QLabel* fileMessage() const;
    ImageCropper* cropper() const { return m_cropper; }
    SliderInput* zoomSlider() const { return m_zoom; }
    ThumbnailContent* previewTitle() const { return m_previewTitle; }
    QPushButton* resetButton() const { return m_reset; }
    QPushButton* applyButton() const { return m_apply; }

private:
    void buildDesktop(QWidget* body, QWidget* preview, QWidget* buttons);
    void buildMobile(QWidget* body, QWidget* preview, QWidget* buttons);
    QWidget* buildPreview();
    QWidget* buildButtons();
    void handleNameChange();
    void handleColorChange(const QString& value);
    void handleOpacityChange(double value);
    void handleZoomChange(double value);
    QCoro::Task<> handleFilePick();
    void handleCancel();
    void handleApplyChanges();
    void refreshPreview();

    QPointer<CategoryCubit> m_cubit;
    bool m_isEditingEnabled;
    menu::CategoryModel m_model;
    CropController m_crop;
    std::optional<QString> m_pickedFile;
    DialogTitleBar* m_titleBar;
    TextInput* m_name;
    ColorInput* m_color;
    SliderInput* m_transparency;
    FilePathInput* m_file;
    ImageCropper* m_cropper;
    SliderInput* m_zoom;
    QStackedWidget* m_previewPicture = nullptr;
    ImageWithOpacity* m_storedPicture = nullptr;
    ImageCropperPreview* m_livePicture = nullptr;
    ThumbnailContent* m_previewTitle = nullptr;
    QPushButton* m_reset = nullptr;
    QPushButton* m_apply = nullptr;
};
