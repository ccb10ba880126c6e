#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

class QWidget;
class RecipeCubit;

// The flows behind the recipe page's buttons that go through dialogs. Each takes the
// widget it is started from as its context and stops when that widget is gone.
namespace recipe_page_actions {

// Asks first when there are changes that the download would discard, recorded ones or a
// title edit not applied yet; then downloads with the download dialog open, and clears the
// error when the dialog has closed.
QCoro::Task<> download(QWidget* context, RecipeCubit& cubit);
// Leaves the selected recipe through leave (select another, clear the selection, create a
// new one), after asking while its title editor holds an edit not applied yet
// (TitleEditQuestion); a cancel keeps the recipe and its edit.
QCoro::Task<> leaveRecipe(QWidget* context, RecipeCubit& cubit, std::function<void()> leave);
// Selects the recipe with that deviceUuid, asking first as leaveRecipe does; a tap on the
// recipe being edited keeps its pending edit.
QCoro::Task<> selectRecipe(QWidget* context, RecipeCubit& cubit, QString deviceUuid);
// "Create new": addNewRecipe, asking first as leaveRecipe does.
QCoro::Task<> createNew(QWidget* context, RecipeCubit& cubit);
// A new local recipe at once; when every number is taken it says so over context (nothing
// is said without a context).
void addNewRecipe(QWidget* context, RecipeCubit& cubit);
// The filter dialog preset with the current filter; its answer becomes the filter.
QCoro::Task<> filter(QWidget* context, RecipeCubit& cubit);
// The delete confirmation; on DELETE the checked recipes are deleted locally. Asks first as
// leaveRecipe does, since the delete clears the selection.
QCoro::Task<> deleteChecked(QWidget* context, RecipeCubit& cubit);
// The revision name, then the upload with the upload dialog open from before the request
// until the user closes it. Asks first as leaveRecipe does: a title edit not applied is not
// sent, and the uploaded list replaces the selection.
QCoro::Task<> upload(QWidget* context, RecipeCubit& cubit);

} // namespace recipe_page_actions
