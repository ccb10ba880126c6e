#include "core/features/alpha/cubit/alpha_cubit.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/pdf_preview/view/dialogs/preview_pdf_dialog.h"
#include "ui/shared/widgets/atoms/app_button.h"
