#pragma once

#include "ui/shared/widgets/molecules/page_footer.h"

class AppScope;

// The page's bar of the oven transfers.
class MenuTransferPageFooter : public PageFooter {
    Q_OBJECT
public:
    explicit MenuTransferPageFooter(AppScope& scope, QWidget* parent = nullptr);
};
