#pragma once

#include "ui/shared/widgets/molecules/page_footer.h"

struct RecipeSetSlots;

// The page's bar of the oven transfers: the handed-in send and export buttons.
class MenuTransferPageFooter : public PageFooter {
    Q_OBJECT
public:
    explicit MenuTransferPageFooter(const RecipeSetSlots& pageSlots, QWidget* parent = nullptr);
};
