#pragma once

#include "ui/shared/dialogs/dialog_host.h"

#include <optional>

class FilledButton;
class QPushButton;
class TextInput;

// Asks for the text that filters the recipe list, preset with the current filter.
class RecipesFilterDialog : public DialogHost {
    Q_OBJECT
public:
    RecipesFilterDialog(const std::optional<QString>& initialFilter, QWidget* parent);

    // The field's text (possibly empty) on APPLY; none on CANCEL or when closed otherwise.
    static QCoro::Task<std::optional<QString>> show(QWidget* context,
                                                    std::optional<QString> initialFilter);

    TextInput* searchInput() const { return m_search; }
    QPushButton* cancelButton() const { return m_cancel; }
    FilledButton* applyButton() const { return m_apply; }

private:
    TextInput* m_search;
    QPushButton* m_cancel;
    FilledButton* m_apply;
};
