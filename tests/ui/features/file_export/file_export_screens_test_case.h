/*
 * Gives file button tests a shared window and the steps a person takes in it. A test can load data
 * with prepare, queue the path for the next file dialog, pick a menu entry with choose and wait
 * for a dialog with awaitShown or closeResult. Comparing two snapshots shows whether an import
 * changed the recipes, the menu or the oven settings. The USB helpers write into the temporary
 * folder, where path finds the files again. The member pointers are null until setUp has run, so
 * the helpers depend on it.
 */
#pragma once

#include "../../../core/file_export/export_samples.h"
#include "backend_test_case.h"
#include "core/app/app_scope.h"
#include "core/configs/environment_config.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/file_export/file_exchange.h"
#include "core/features/oven_settings/cubit/oven_settings_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/recipes/utils/recipe_action.h"
#include "core/foundation/service_registry.h"
#include "menu_data.h"
#include "screenshot.h"
#include "scripted_file_dialog_service.h"
#include "ui/app/app_router.h"
#include "ui/app/app_routes.h"
#include "ui/features/file_export/utils/file_export_handlers.h"
#include "ui/features/file_export/view/dialogs/export_progress_dialog.h"
#include "ui/features/file_export/view/dialogs/password_dialog.h"
#include "ui/features/file_export/view/dialogs/password_form.h"
#include "ui/features/file_export/view/widgets/export_recipes_file_button.h"
#include "ui/features/file_export/view/widgets/export_settings_file_button.h"
#include "ui/features/file_export/view/widgets/import_recipes_file_button.h"
#include "ui/features/file_export/view/widgets/import_settings_file_button.h"
#include "ui/features/oven_communication/utils/oven_communication_handlers.h"
#include "ui/features/recipes/view/recipes_page.h"
#include "ui/shared/dialogs/dialog_title_bar.h"
#include "ui/shared/dialogs/download_check_dialog.h"
#include "ui/shared/dialogs/generic_dialog.h"
#include "ui/shared/styles/app_themes.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/molecules/text_input.h"
#include "usb_file.h"
#include <QApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

// The file buttons as a person meets them: the real widgets offscreen, the fake back-end,
// the file dialogs answered by the scripted service.
namespace file_export_screens {
using namespace export_samples;

// Being inline, the constants and functions here can be included by several sources of one program
// without clashing definitions.
inline const QString demoPassword = QString::fromLatin1(UsbFile::demoPassword);

// An error result reads its text after this.
inline const QString errorPrefix = QStringLiteral("Error: ");

// Gives an empty text for a null dialog or one without content, so a caller sees a failed
// comparison instead of a crash.
inline QString contentText(const ContentDialog* dialog) {
    return dialog && dialog->content() ? dialog->content()->textLabel()->text() : QString();
}

// What a person has open: the server's recipes and a new local one, the menu as the reference
// list, and the settings of an oven.
inline void prepare(AppScope& scope) {
    QCoro::waitFor(scope.recipeCubit()->getRecipes());
    scope.recipeCubit()->createLocalRecipe();
    QCoro::waitFor(scope.categoryCubit()->downloadRecipe());
    QCoro::waitFor(scope.ovenSettingsCubit()->getSettings(3));
}

// Copies the items out of their rows, so that two lists compare by content. An item must be set in
// each row, as it is dereferenced unchecked.
inline QList<menu::HierarchyItem> itemsOf(const QList<MenuRow>& rows) {
    QList<menu::HierarchyItem> items;
    for (const MenuRow& row : rows)
        items.append(*row.item);
    return items;
}

} // namespace file_export_screens

// Lets test data columns hold an optional text. The macro specialises a Qt template, so it stands
// outside the namespace.
Q_DECLARE_METATYPE(std::optional<QString>)

using namespace file_export_screens;

// A window with the four file buttons, the scope behind them, the configuration with the export
// key, a temporary folder for the files and the scripted file dialogs.
class FileExportScreensTestCase : public BackendTestCase {
public:
    FileExportScreensTestCase()
        : BackendTestCase(Login::Stored) {}

protected:
    void setUp() override;
    void tearDown() override;

    std::shared_ptr<ScriptedFileDialogService> m_files;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
    // The raw pointers are set in setUp and not cleared in tearDown, so they are valid just
    // between the two.
    AppScope* m_scope = nullptr;
    ExportRecipesFileButton* m_exportRecipes = nullptr;
    ExportSettingsFileButton* m_exportSettings = nullptr;
    ImportRecipesFileButton* m_importRecipes = nullptr;
    ImportSettingsFileButton* m_importSettings = nullptr;

    // Polls for up to 5 seconds for a visible dialog of the type among the window's children, then
    // waits until it is exposed. Returns null if either wait fails, so callers check the result.
    // With several visible, the last one found is returned.
    template <typename Dialog>
    Dialog* awaitShown() {
        Dialog* found = nullptr;
        const bool appeared = QTest::qWaitFor(
            [&] {
                for (Dialog* dialog : m_window->findChildren<Dialog*>()) {
                    if (dialog->isVisible())
                        found = dialog;
                }
                return found != nullptr;
            },
            5000);
        return appeared && QTest::qWaitForWindowExposed(found) ? found : nullptr;
    }

    // A dialog that is hidden but not yet deleted counts as gone, so a wait on this does not
    // depend on when it is destroyed.
    template <typename Dialog>
    bool noneShown() const {
        for (Dialog* dialog : m_window->findChildren<Dialog*>()) {
            if (dialog->isVisible())
                return false;
        }
        return true;
    }

    // Opens the button's menu and picks the entry with that value.
    static void choose(FileMenuButton* button, const char* value) {
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->menu());
        for (QAction* action : button->menu()->actions()) {
            // Entries are matched by their data value rather than their text, so a changed label
            // does not affect this.
            if (action->data().toString() == QLatin1String(value)) {
                action->trigger();
                return;
            }
        }
        QFAIL(value);
    }

    // The result dialog's text, after closing it with its OK button.
    QString closeResult() {
        auto* dialog = awaitShown<DownloadCheckDialog>();
        if (!dialog)
            return QStringLiteral("<no result dialog>");
        // The text is read before the click, as the dialog may be gone once it closes. Failures
        // come back as texts in angle brackets, which show up in the caller's comparison.
        const QString text = contentText(dialog);
        QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return noneShown<DownloadCheckDialog>(); }, 2000))
            return QStringLiteral("<result dialog stays open>");
        return text;
    }

    QString path(const QString& name) const { return m_folder->filePath(name); }

    QByteArray exportedFile() {
        // The queued path has no extension while the expected result names menu.kmv3, so this also
        // checks that the export adds it. A return value starting with < is an unexpected result,
        // and an empty one means that the file could not be opened.
        m_files->answerNext(path("menu"));
        choose(m_exportRecipes, FileMenuButton::kmv3Entry);
        const QString result = closeResult();
        if (result != english().fileSaveSuccess() + ' ' + path("menu.kmv3"))
            return QByteArray("<unexpected: ") + result.toUtf8() + ">";
        QFile file(path("menu.kmv3"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static const AppLocalizations& english() {
        return *lookupAppLocalizations(QStringLiteral("en"));
    }

    // The defaulted comparison covers all three states, so a single changed field in one of them
    // makes two snapshots differ.
    struct Snapshot {
        RecipeCubitState recipes;
        CategoryCubitState menu;
        OvenSettingsCubitState settings;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot snapshot() const {
        return {m_scope->recipeCubit()->state(), m_scope->categoryCubit()->state(),
                m_scope->ovenSettingsCubit()->state()};
    }

    // The back-end's menu as its USB file holds them.
    void writeUsbMenuFile() {
        QFile usb(path("usbmenu.bin"));
        QVERIFY(usb.open(QIODevice::WriteOnly));
        usb.write(UsbFile::encode("recipeset", demoPassword, currentMenu(backend())));
    }

    // The settings of the oven with that id, as its USB file holds them.
    QJsonObject writeUsbSettingsFile(qint64 ovenId) {
        // Stays empty if no oven has the id, and that empty object is then written. The file is
        // closed on return, ready for an import.
        QJsonObject settings;
        for (const QJsonValue& oven : backend().collection("Ovens")) {
            if (oven["id"].toInteger() == ovenId)
                settings = oven["ovenSettings"].toObject();
        }
        QFile usb(path("usbset.bin"));
        if (!usb.open(QIODevice::WriteOnly))
            return {};
        usb.write(UsbFile::encode("systemdata", demoPassword, settings));
        return settings;
    }
};
