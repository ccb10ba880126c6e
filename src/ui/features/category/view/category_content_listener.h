#pragma once

#include "core/features/category/cubit/state/category_action.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariantMap>
#include <QWidget>

#include <optional>

class CategoryCubit;
struct CategoryCubitState;

// Around the menu editor's layouts: turns what the state holder asks for into dialogs. A
// dialog error opens the error dialog, whose closing clears it; an action opens the category
// dialog, the recipe preview or the oven preview and is cleared afterwards. Only a change of
// the dialog error or of the action starts a run, so no dialog opens twice for one request;
// a run that waits does not hold up the next.
class CategoryContentListener : public QWidget {
    Q_OBJECT
public:
    CategoryContentListener(CategoryCubit& cubit, QWidget* child, QWidget* parent = nullptr);

    // The error dialog's text for a dialog error key and its payload.
    QString getLocalizedErrorMessage(const QString& key,
                                     const std::optional<QVariantMap>& payload) const;

private:
    struct Request {
        std::optional<QString> dialogErrorMessage;
        CategoryAction currentAction = CategoryAction::none;

        bool operator==(const Request&) const = default;
    };

    void follow();
    QCoro::Task<> run(CategoryCubitState state);
    QCoro::Task<> showError(QString key, std::optional<QVariantMap> payload);
    QCoro::Task<> handleAction(CategoryCubitState state);
    QCoro::Task<> showOvenPreview();

    CategoryCubit& m_cubit;
    Request m_last;
};
