/*
 * Fills the page's bottom bar with the buttons the handed-in slots build, made without a parent.
 */
#include "ui/features/menu_transfer/view/widgets/menu_transfer_page_footer.h"

#include "ui/shared/page_slots/recipe_set_slots.h"

MenuTransferPageFooter::MenuTransferPageFooter(const RecipeSetSlots& pageSlots, QWidget* parent)
    : PageFooter(pageSlots.buildFooterButtons(nullptr), parent) {
    setObjectName(QStringLiteral("MenuTransferPageFooter"));
}
