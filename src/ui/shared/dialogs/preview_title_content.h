#pragma once

#include <QByteArray>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <optional>

struct Recipe;
namespace history {
struct RecipeCategory;
}

// The read-only title of a category or a recipe in the preview dialog: the title preview,
// the name (and the recipe's number), the colour and the picture's transparency. Wide: in
// rows of two halves; narrow: one under the other.
class PreviewTitleContent : public QWidget {
    Q_OBJECT
public:
    struct Fields {
        QString previewLabel;
        QMargins previewPadding;
        std::optional<QByteArray> picture;
        qint64 transparency = 0;
        QString name;
        QString nameLabel;
        QString color;
        QString colorLabel;
        // Shown beside the name on the wide layout only.
        std::optional<qint64> number;
        QString numberLabel;
    };

    PreviewTitleContent(const Fields& fields, bool isMobile, QWidget* parent);

    static PreviewTitleContent* forCategory(const history::RecipeCategory& category, bool isMobile,
                                            QWidget* parent);
    static PreviewTitleContent* forRecipe(const Recipe& recipe, bool isMobile, QWidget* parent);

    static constexpr QSize previewSize{256, 54};
};
