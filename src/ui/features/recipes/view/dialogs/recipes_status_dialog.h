#pragma once

#include "ui/shared/dialogs/dialog_content.h"
#include "ui/shared/dialogs/titled_dialog.h"

#include <QPointer>

#include <functional>

class RecipeCubit;

// The progress and outcome of a download or an upload of the recipes. It follows the
// recipe holder: loading while the operation runs (it cannot be closed then), afterwards
// the success or the holder's error; the holder's error is cleared once it has closed.
class RecipesStatusDialog : public TitledDialog {
    Q_OBJECT
public:
    DialogContent* content() const { return m_content; }
    DialogContent::Variant variant() const { return m_variant; }
    // Closing waits for the operation to end.
    void reject() override;

protected:
    struct Texts {
        QString running;
        QString done;
        // The error text as shown for the holder's error message.
        std::function<QString(const QString& errorMessage)> error;
    };

    RecipesStatusDialog(const QString& title, RecipeCubit& cubit, Texts texts, int minimumHeight,
                        int maximumHeight, QWidget* parent);

    // Opens the dialog, runs the operation while it is open, and completes once the dialog
    // has closed.
    static QCoro::Task<> showWhile(RecipesStatusDialog* dialog,
                                   std::function<QCoro::Task<>()> operation);

private:
    bool isRunning() const;
    void render();

    QPointer<RecipeCubit> m_cubit;
    Texts m_texts;
    QWidget* m_body;
    DialogContent* m_content = nullptr;
    DialogContent::Variant m_variant = DialogContent::Variant::loading;
    QString m_shownText;
    bool m_operationRunning = false;
};
