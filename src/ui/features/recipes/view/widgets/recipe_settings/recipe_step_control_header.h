#pragma once

#include <QWidget>

class QLabel;

// The heading of a settings panel or an edit dialog: the setting's icon at 16 pixels, a gap
// of 8 and the heading text in bold small type.
class RecipeStepControlHeader : public QWidget {
    Q_OBJECT
public:
    RecipeStepControlHeader(const QString& iconPath, const QString& title,
                            QWidget* parent = nullptr);

    void setTitle(const QString& title);
    QLabel* titleLabel() const { return m_title; }

    static constexpr int iconSize = 16;

private:
    QLabel* m_title;
};
