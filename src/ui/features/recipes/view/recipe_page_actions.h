#pragma once

#include <QCoro/QCoroTask>

class QWidget;
class RecipeCubit;

// The flows behind the recipe page's buttons that go through dialogs. Each takes the
// widget it is started from as its context and stops when that widget is gone.
namespace RecipePageActions {

// Asks first when there are changes that the download would discard; then downloads with
// the download dialog open, and clears the error when the dialog has closed.
QCoro::Task<> download(QWidget* context, RecipeCubit& cubit);
// The filter dialog preset with the current filter; its answer becomes the filter.
QCoro::Task<> filter(QWidget* context, RecipeCubit& cubit);
// The delete confirmation; on DELETE the checked recipes are deleted locally.
QCoro::Task<> deleteChecked(QWidget* context, RecipeCubit& cubit);
// The revision name, then the upload with the upload dialog open from before the request
// until the user closes it.
QCoro::Task<> upload(QWidget* context, RecipeCubit& cubit);

} // namespace RecipePageActions
