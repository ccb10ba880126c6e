#pragma once

#include <QIcon>
#include <QString>

class ContentButton;
class QWidget;

// An outlined button of the menu editor's lists, labelled later: on the mobile layout its
// label is centred on up to two lines; on the wide one it wraps so only when the list is
// too narrow for it.
ContentButton* createCategoryButton(const QString& objectName, const QIcon& icon, bool isMobile,
                                    QWidget* parent);
