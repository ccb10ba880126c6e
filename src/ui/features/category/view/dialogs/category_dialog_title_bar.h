#pragma once

#include <QString>

class DialogTitleBar;
class QWidget;

// The header bar of the menu editor's large dialogs: the title in capitals and bold on the
// neutral colour, with the close button at the right.
DialogTitleBar* createCategoryDialogTitleBar(const QString& title, QWidget* parent);
