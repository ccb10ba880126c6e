#pragma once

#include <QStackedLayout>

// A stack of pages whose height for a width is the shown page's alone: the toolkit's stack
// asks every page, so that a hidden layout that wraps would make the shown one higher.
class ShownPageLayout : public QStackedLayout {
    Q_OBJECT
public:
    using QStackedLayout::QStackedLayout;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
};
