#pragma once

#include "core/shared/oven_preview/oven_preview_source.h"
#include "ui/shared/dialogs/dialog_host.h"
#include "ui/shared/widgets/oven_preview/oven_preview_arrangement.h"

#include <memory>

class DialogTitleBar;
class OvenPreviewDialogContent;
class StyledOutlinedIconButton;

// A menu as the oven's display pages through it, four entries a page, a category opening its
// children in the next level. It only reads its source; the close button and OK close it.
class OvenPreviewDialog : public DialogHost {
    Q_OBJECT
public:
    static constexpr QSize okMinimumSize{140, 40};

    OvenPreviewDialog(std::shared_ptr<const OvenPreviewSource> source,
                      const OvenPreviewArrangement& arrangement, QWidget* parent);

    // Completes once the dialog has closed.
    static QCoro::Task<> show(QWidget* context, std::shared_ptr<const OvenPreviewSource> source,
                              OvenPreviewArrangement arrangement);

    OvenPreviewDialogContent* content() const { return m_content; }
    DialogTitleBar* titleBar() const { return m_titleBar; }
    StyledOutlinedIconButton* okButton() const { return m_ok; }

private:
    DialogTitleBar* m_titleBar;
    OvenPreviewDialogContent* m_content;
    StyledOutlinedIconButton* m_ok;
};
