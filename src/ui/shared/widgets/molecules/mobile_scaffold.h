#pragma once

#include "ui/shared/widgets/molecules/page_scaffold.h"

// The page frame of the narrow layout: corners of 4, inner padding 4 across and 2 down.
class MobileScaffold : public PageScaffold {
    Q_OBJECT
public:
    explicit MobileScaffold(const QList<QWidget*>& children = {}, QWidget* parent = nullptr)
        : PageScaffold(children, QMargins(4, 2, 4, 2), parent) {}
};
