#pragma once

#include "core/l10n/app_localizations.h"
#include "ui/shared/widgets/atoms/styled_dropdown_button.h"

#include <QCoro/QCoroTask>

#include <functional>

class LayoutModeWatcher;

// The frame of the four file buttons: an outlined button, always enabled, whose menu offers
// the oven's own USB file and the application's ".kmv3" file, each entry 48 high.
class FileMenuButton : public StyledDropdownButton {
    Q_OBJECT
public:
    using CatalogueText = QString (AppLocalizationsKeys::*)() const;
    using Handler = std::function<QCoro::Task<>()>;
    // A flow started from context, the button that runs it.
    using ContextHandler = std::function<QCoro::Task<>(QWidget* context)>;
    struct Entry {
        CatalogueText text;
        Handler run;
    };

    static constexpr int entryHeight = 48;
    // The values of the two entries.
    static constexpr auto usbEntry = "USB";
    static constexpr auto kmv3Entry = "KMV3";

protected:
    // withIcon: the file-open picture before the label, on the desktop layout only.
    FileMenuButton(CatalogueText label, Entry usb, Entry kmv3, bool withIcon, QWidget* parent);

    void changeEvent(QEvent* event) override;

private:
    void fillMenu(QMenu& menu) const;
    void run(const QString& value) const;
    void retranslate();
    void applyLayoutMode(bool withIcon, bool isMobile);

    CatalogueText m_label;
    Entry m_usb;
    Entry m_kmv3;
};
