#include "ui/features/login/view/login_page.h"
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"
