/*
 * Builds a dropdown button whose two entries each start a coroutine given by the subclass. A
 * callback fills the menu and gives each action its entry's value as data; a choice comes back
 * through selected(), and run() maps the value to the entry's handler. Texts are kept as pointers
 * to catalogue methods and looked up on use, so a language change needs only a new button label.
 */
#include "ui/features/file_export/view/widgets/file_menu_button.h"

#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/styles/monochrome_icon.h"

#include <QAction>
#include <QEvent>

namespace {
constexpr int iconSize = 20;

QIcon fileOpenIcon(const QWidget* context) {
    return QIcon(MonochromeIcon::pixmap(QStringLiteral("assets/icons/icon_file_open.svg"),
                                        ThemeGetter::colorScheme(context).primary, iconSize,
                                        context ? context->devicePixelRatioF() : 1.0));
}
} // namespace

// The base class gets an empty label; retranslate() sets the real one at the end, once m_label is
// stored.
FileMenuButton::FileMenuButton(CatalogueText label, Entry usb, Entry kmv3, bool withIcon,
                               QWidget* parent)
    : StyledDropdownButton(
          QString(), [this](QMenu& menu) { fillMenu(menu); },
          withIcon ? fileOpenIcon(parent) : QIcon(), parent)
    , m_label(label)
    , m_usb(std::move(usb))
    , m_kmv3(std::move(kmv3)) {
    connect(this, &StyledDropdownButton::selected, this, &FileMenuButton::run);
    auto* layoutMode = new LayoutModeWatcher(this);
    connect(layoutMode, &LayoutModeWatcher::layoutModeChanged, this,
            [this, withIcon](bool isMobile) { applyLayoutMode(withIcon, isMobile); });
    // Applied once here for the starting layout; the connection above covers later changes.
    applyLayoutMode(withIcon, layoutMode->isMobile());
    retranslate();
}

// On a phone the label stands alone, on up to two lines, and the buttons of a row share its
// width.
void FileMenuButton::applyLayoutMode(bool withIcon, bool isMobile) {
    setIconShown(withIcon && !isMobile);
    setSizePolicy(isMobile ? QSizePolicy::Expanding : QSizePolicy::Minimum,
                  sizePolicy().verticalPolicy());
    // One line only on the desktop with an icon; a phone or a button without an icon gets two.
    setMaximumLines(isMobile || !withIcon ? 2 : 1);
    if (isMobile)
        setContentAlignment(Qt::AlignCenter);
    setLabelFillsRow(isMobile);
}

void FileMenuButton::fillMenu(QMenu& menu) const {
    // The entry's whole height, so no vertical padding on top of it.
    menu.setStyleSheet(
        QStringLiteral("QMenu::item { min-height: %1px; max-height: %1px; padding: 0px 24px 0px "
                       "16px; }")
            .arg(entryHeight));
    // Looked up each time the menu is filled, so the entries follow the current language without
    // help from retranslate().
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    for (const auto& [value, entry] : {std::pair{usbEntry, &m_usb}, std::pair{kmv3Entry, &m_kmv3}})
        menu.addAction((texts.*entry->text)())->setData(QString::fromLatin1(value));
}

void FileMenuButton::run(const QString& value) const {
    // Any value other than the USB one runs the KMV3 entry.
    const Entry& entry = value == QLatin1String(usbEntry) ? m_usb : m_kmv3;
    // The handler ends in its own dialogs; nothing is waited for here.
    if (entry.run)
        entry.run();
}

void FileMenuButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    StyledDropdownButton::changeEvent(event);
}

void FileMenuButton::retranslate() {
    setLabel((LocalizationsGetter::of(this).*m_label)());
}
