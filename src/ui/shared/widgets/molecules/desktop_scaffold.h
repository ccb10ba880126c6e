#pragma once

#include "ui/shared/widgets/molecules/page_scaffold.h"

// The page frame of the wide layout: corners of 8 and an inner padding of 8.
class DesktopScaffold : public PageScaffold {
    Q_OBJECT
public:
    explicit DesktopScaffold(const QList<QWidget*>& children = {}, QWidget* parent = nullptr)
        : PageScaffold(children, QMargins(8, 8, 8, 8), parent) {}
};
