/*
 * Drives the four file buttons through whole exports and imports and checks what a person sees,
 * what the scope's state holders contain and what the back-end was asked. Before a test, init
 * builds a new fake back-end, configuration, scripted file dialogs, folder and window, and cleanup
 * takes them down. A typical test loads data with prepare, queues a path with answerNext, picks an
 * entry with choose and waits for a dialog or a state change. The order matters: the path is
 * queued before the entry is picked, and a snapshot is taken after loading but before the import.
 */
#include "../../../core/file_export/export_samples.h"
#include "backend_fixture.h"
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
namespace {
using namespace export_samples;

// Held as a QString because it is typed into the password field, compared with the request's query
// value and searched for in error texts.
const QString demoPassword = QString::fromLatin1(UsbFile::demoPassword);

// An error result reads its text after this.
const QString errorPrefix = QStringLiteral("Error: ");

// A missing dialog or missing content gives an empty text, so the comparison in the test fails
// instead of the process crashing.
QString contentText(const ContentDialog* dialog) {
    return dialog && dialog->content() ? dialog->content()->textLabel()->text() : QString();
}

// What a person has open: the server's recipes and a new local one, the menu as the reference
// list, and the settings of an oven.
void prepare(AppScope& scope) {
    // Each waitFor runs the event loop until its task has ended, so the data is in the holders
    // when this returns. Oven 3 is the one loaded here, and the USB settings tests import the
    // settings of oven 1 over it.
    QCoro::waitFor(scope.recipeCubit()->getRecipes());
    scope.recipeCubit()->createLocalRecipe();
    QCoro::waitFor(scope.categoryCubit()->downloadRecipe());
    QCoro::waitFor(scope.ovenSettingsCubit()->getSettings(3));
}

// Copies the menu items by value, so that the rows from before an export can be compared with
// those after the import. The item of a row is dereferenced unchecked and must be set.
QList<menu::HierarchyItem> itemsOf(const QList<MenuRow>& rows) {
    QList<menu::HierarchyItem> items;
    for (const MenuRow& row : rows)
        items.append(*row.item);
    return items;
}

} // namespace

// Needed by the answer column of passwordDialog_data, and placed before the class that uses it.
Q_DECLARE_METATYPE(std::optional<QString>)

class TestFileExportScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<BackendFixture> m_world;
    std::shared_ptr<ScriptedFileDialogService> m_files;
    std::unique_ptr<QWidget> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
    // This pointer and the four button pointers below are set again by init for each test. They
    // must not be used after m_window is reset, since the buttons are deleted with the window.
    AppScope* m_scope = nullptr;
    ExportRecipesFileButton* m_exportRecipes = nullptr;
    ExportSettingsFileButton* m_exportSettings = nullptr;
    ImportRecipesFileButton* m_importRecipes = nullptr;
    ImportSettingsFileButton* m_importSettings = nullptr;

    // Waits up to 5 seconds for a visible dialog of this type below m_window, then for its
    // exposure, so clicks and screenshots meet a window that is on screen. Dialogs that are not
    // children of m_window are not found. The result is null when a wait fails, which is why tests
    // verify it before use.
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

    // Looks at visibility, not existence: a closed dialog may still wait for its deletion.
    // Directly after a click this can be true because nothing has opened yet, so tests that expect
    // no dialog first wait for some other effect or a short time.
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
            // Compares the action's data, the values that buttonsOfferTwoEntries checks as USB and
            // KMV3. Triggering the action starts the handler without a click in the popup.
            if (action->data().toString() == QLatin1String(value)) {
                action->trigger();
                return;
            }
        }
        // Reached when no entry has the value; the missing value is then the failure message.
        QFAIL(value);
    }

    // The result dialog's text, after closing it with its OK button.
    QString closeResult() {
        auto* dialog = awaitShown<DownloadCheckDialog>();
        if (!dialog)
            return QStringLiteral("<no result dialog>");
        // Read before OK is clicked, because the dialog may not outlive its closing. The two
        // bracketed texts tell a dialog that never came from one that did not close, and make the
        // caller's comparison fail with that reason.
        const QString text = contentText(dialog);
        QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([this] { return noneShown<DownloadCheckDialog>(); }, 2000))
            return QStringLiteral("<result dialog stays open>");
        return text;
    }

    QString path(const QString& name) const { return m_folder->filePath(name); }

    QByteArray exportedFile() {
        // The answer is queued before the entry is picked, as the export may ask for its path at
        // once. It is menu without an extension, and the result is expected to name menu.kmv3, so
        // the added extension is checked along the way.
        m_files->answerNext(path("menu"));
        choose(m_exportRecipes, FileMenuButton::kmv3Entry);
        const QString result = closeResult();
        if (result != english().fileSaveSuccess() + ' ' + path("menu.kmv3"))
            return QByteArray("<unexpected: ") + result.toUtf8() + ">";
        // Read back from disk, so what is returned is what was written. An empty array means that
        // the file could not be opened, and a leading < marks an unexpected result; callers test
        // for both or for the marker.
        QFile file(path("menu.kmv3"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static const AppLocalizations& english() {
        return *lookupAppLocalizations(QStringLiteral("en"));
    }

    // Holds copies of the three states an import could touch. Equality is defaulted, so a field
    // added to one of the states is covered as soon as that state's own comparison covers it.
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

private slots:
    // Runs once, before the first init, so the theme is in place when the first window is made.
    void initTestCase() { AppThemes::apply(*qApp); }

    // Runs again for each data row, not just for each test function. Rows can therefore script the
    // back-end, leave files behind or destroy the window without affecting the next row.
    void init() {
        m_world = std::make_unique<BackendFixture>();
        QVERIFY2(m_world->problem().isEmpty(), qPrintable(m_world->problem()));
        QVERIFY(m_world->storeLogin());
        // The configuration needs the address of the running fake back-end, so m_world has to
        // exist first. Registering it here gives each test the address of its own back-end.
        const auto config =
            EnvironmentConfig::parse(configuration(m_world->backend().baseUrl()), "test");
        QVERIFY2(config.ok(), qPrintable(config.error));
        ServiceRegistry::instance().registerSingleton(
            std::make_shared<EnvironmentConfig>(*config.value));
        m_files = ScriptedFileDialogService::install();
        m_folder = std::make_unique<QTemporaryDir>();

        m_window = std::make_unique<QWidget>();
        m_window->resize(1280, 800);
        m_scope = new AppScope(m_window.get());
        // The inner call builds the handler and the trailing parentheses run it, so the button
        // receives the handler's result. The scope is read through this when the button calls
        // back, not when the button is made.
        m_exportRecipes = new ExportRecipesFileButton(*m_scope, [this](QWidget* context) {
            return buildHandleSaveRecipesFile(context, *m_scope)();
        });
        m_exportSettings = new ExportSettingsFileButton(*m_scope, [this](QWidget* context) {
            return buildHandleSaveSettingsFile(context, *m_scope)();
        });
        m_importRecipes = new ImportRecipesFileButton(*m_scope);
        m_importSettings = new ImportSettingsFileButton(*m_scope);
        // The buttons are made without a parent; adding them to this layout hands them to the
        // window, which deletes them in cleanup.
        auto* row = new QHBoxLayout(m_window.get());
        for (QWidget* button :
             {static_cast<QWidget*>(m_exportRecipes), static_cast<QWidget*>(m_exportSettings),
              static_cast<QWidget*>(m_importRecipes), static_cast<QWidget*>(m_importSettings)})
            row->addWidget(button, 0, Qt::AlignTop);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup() {
        // Takes things down with the window first and the back-end last, so the widgets go while
        // the folder and the back-end they worked with still exist. A test that has already reset
        // the window does no harm, as resetting an empty pointer does nothing.
        m_window.reset();
        m_files.reset();
        m_folder.reset();
        m_world.reset();
    }

    void buttonsOfferTwoEntries_data() {
        // An index instead of a pointer, because a data function runs before init has made the
        // buttons. It counts in the order of the list in the test: 0 and 1 are the exports, 2 and
        // 3 the imports.
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("hasIcon");
        const QStringList exports{"Export USB", "Export Locally"};
        const QStringList imports{"Import USB", "Import Locally"};
        QTest::newRow("export recipes") << 0 << "File Save" << exports << false;
        QTest::newRow("export settings") << 1 << "File Save" << exports << false;
        QTest::newRow("import recipes") << 2 << "File Open" << imports << true;
        QTest::newRow("import settings") << 3 << "File Open" << imports << true;
    }

    void buttonsOfferTwoEntries() {
        QFETCH(int, button);
        QFETCH(QString, label);
        QFETCH(QStringList, entries);
        QFETCH(bool, hasIcon);
        const QList<FileMenuButton*> buttons{m_exportRecipes, m_exportSettings, m_importRecipes,
                                             m_importSettings};
        FileMenuButton* pressed = buttons.at(button);
        QVERIFY(pressed->isEnabled());
        QCOMPARE(pressed->label(), label);
        const QList<QLabel*> labels = pressed->findChildren<QLabel*>();
        // The icon is recognised as a visible label with a pixmap. A label showing text has a null
        // pixmap and does not count.
        const bool showsIcon = std::any_of(labels.begin(), labels.end(), [](QLabel* shown) {
            return shown->isVisible() && !shown->pixmap().isNull();
        });
        QCOMPARE(showsIcon, hasIcon);

        QTest::mouseClick(pressed, Qt::LeftButton);
        QMenu* menu = pressed->menu();
        QVERIFY(menu);
        // The menu must be on screen before its entries are measured, as their geometry comes from
        // the menu's layout.
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QStringList shown;
        QStringList values;
        for (QAction* action : menu->actions()) {
            shown.append(action->text());
            values.append(action->data().toString());
            // Checked inside the loop, so that both entries have to be of the full height.
            QCOMPARE(menu->actionGeometry(action).height(), FileMenuButton::entryHeight);
        }
        QCOMPARE(shown, entries);
        QCOMPARE(values, (QStringList{"USB", "KMV3"}));
        if (button == 2)
            QVERIFY(screenshot::save(menu, "file_import_menu"));
        menu->close();
    }

    // An export as a person makes it, then its import into a second installation's holders.
    void exportThenImportRecipes() {
        prepare(*m_scope);
        // Taken before the export as the expected content: the server's recipes together with the
        // local one that prepare made. The menu rows are copied for the same reason, since the
        // import sets the menu again.
        const QList<Recipe> exported = m_scope->recipeCubit()->getRecipesWithChanges();
        const QList<menu::HierarchyItem> rows =
            itemsOf(m_scope->categoryCubit()->state().resources.items);
        const QByteArray file = exportedFile();
        // A .kmv3 file is base64 text, which has no < in its alphabet, so a leading < can be
        // nothing but exportedFile's own marker.
        QVERIFY2(!file.isEmpty() && !file.startsWith('<'), file.constData());
        QCOMPARE(m_files->asked().size(), 1);
        const auto& save = m_files->asked().first();
        QCOMPARE(save.kind, ScriptedFileDialogService::Kind::Save);
        QCOMPARE(save.request.title, QString("Save file"));
        QCOMPARE(save.request.extensions, QStringList{"kmv3"});
        QCOMPARE(save.request.proposedName, QString("zelmora-kmv3-export.kmv3"));

        // The same window on a fresh scope, as another installation.
        QCoro::waitFor(m_scope->recipeCubit()->getRecipes());
        // Selects a recipe so that the later check on selectedRecipe means something: the import
        // has to clear the selection.
        m_scope->recipeCubit()->selectRecipe(
            m_scope->recipeCubit()->state().recipes->first().deviceUuid);
        // The count is read after the reload instead of being assumed, so the test does not depend
        // on what the reload keeps among the changes.
        const qsizetype changesBefore = m_scope->recipeCubit()->state().changes.recipes.size();
        m_files->answerNext(path("menu.kmv3"));
        choose(m_importRecipes, FileMenuButton::kmv3Entry);
        // Polled, because a successful import shows no dialog to wait for. With 1 change before
        // and 4 recipes exported, this waits for 5.
        QTRY_COMPARE(m_scope->recipeCubit()->state().changes.recipes.size(),
                     changesBefore + exported.size());
        const auto& open = m_files->asked().last();
        QCOMPARE(open.kind, ScriptedFileDialogService::Kind::Open);
        QCOMPARE(open.request.title, QString("Import KMV"));
        QCOMPARE(open.request.extensions, QStringList{"kmv3"});
        QVERIFY(!m_scope->recipeCubit()->state().selectedRecipe);
        QCOMPARE(itemsOf(m_scope->categoryCubit()->state().resources.items), rows);
        // Relies on the import appending in file order. With 1 change before and 5 after, mid(1)
        // gives the four imported recipes, which the loop pairs by index with the exported ones.
        const QList<Recipe> imported =
            m_scope->recipeCubit()->state().changes.recipes.mid(changesBefore);
        for (qsizetype index = 0; index < imported.size(); ++index) {
            // An id of 0 and a new deviceUuid show that the import adds recipes of its own and
            // does not overwrite those it was exported from.
            QCOMPARE(imported.at(index).id, 0);
            QCOMPARE(imported.at(index).name, exported.at(index).name);
            QVERIFY(imported.at(index).deviceUuid != exported.at(index).deviceUuid);
        }
        QVERIFY(noneShown<DownloadCheckDialog>());
    }

    // What an import would refuse: the export says so, naming the record, and writes nothing.
    void exportThatAnImportWouldRefuseIsNotWritten_data() {
        // The value picks which branch of the test spoils the data; the message is what the
        // refusal must say after its common start. For a single bad record that is a line naming
        // the record and a second line with the reason.
        QTest::addColumn<QString>("held"); // "too many recipes", "recipe", "row"
        QTest::addColumn<QString>("message");
        QTest::newRow("more recipes than a file takes")
            << "too many recipes" << english().exportTooManyRecipes("999");
        QTest::newRow("a back-end recipe numbered 1000")
            << "recipe"
            << english().exportRecipeRefused("1000 \"Pizza Margherita\"") +
                   "\nthe number 1000 is outside 0 to 999";
        QTest::newRow("a back-end category picture that is no picture")
            << "row"
            << english().exportMenuRowRefused("1 \"Bakery\"") +
                   "\nits category: the picture data is no picture";
    }

    void exportThatAnImportWouldRefuseIsNotWritten() {
        QFETCH(QString, held);
        QFETCH(QString, message);
        FakeBackend& backend = m_world->backend();
        if (held == "recipe") {
            // Qt's JSON containers are values, so the changed recipe has to be put back into the
            // array and the array into the back-end. Index 2 must stay the pizza that the expected
            // message names. Its number 1000 is one above the highest allowed, 999.
            QJsonArray recipes = backend.collection("Recipes");
            QJsonObject pizza = recipes.at(2).toObject();
            pizza.insert("number", 1000);
            recipes.replace(2, pizza);
            backend.setCollection("Recipes", recipes);
        }
        if (held == "row") {
            // The picture is changed in the first category, which is why the message speaks of row
            // 1. As above, each level is written back, from the category up to the whole menu.
            QJsonObject menu = currentMenu(backend);
            QJsonArray categories = menu.value("recipeCategories").toArray();
            QJsonObject bakery = categories.first().toObject();
            bakery.insert("imageData", "bm8gcGljdHVyZQ==");
            categories.replace(0, bakery);
            menu.insert("recipeCategories", categories);
            setCurrentMenu(backend, menu);
        }
        // Loaded after the back-end's data was changed; loading earlier would leave the unchanged
        // records in the holders and nothing to refuse.
        QCoro::waitFor(m_scope->recipeCubit()->getRecipes());
        QCoro::waitFor(m_scope->categoryCubit()->downloadRecipe());
        if (held == "too many recipes") {
            QList<Recipe> recipes;
            // The numbers run from 0 to 999 and are all in range, and each recipe has its own
            // deviceUuid. What is left to refuse is the count: 1000 recipes where a file takes
            // 999. They go straight into the holder, without a file.
            for (qint64 index = 0; index < 1000; ++index) {
                recipes.append(
                    Recipe{.name = QString("R%1").arg(index),
                           .number = index % 1000,
                           .color = "Blue",
                           .deviceUuid = QUuid::createUuid().toString(QUuid::WithoutBraces)});
            }
            m_scope->recipeCubit()->importFileRecipes(recipes);
        }

        choose(m_exportRecipes, FileMenuButton::kmv3Entry);
        auto* dialog = awaitShown<DownloadCheckDialog>();
        QVERIFY(dialog);
        QCOMPARE(contentText(dialog), errorPrefix + english().fileSaveError() + '\n' + message);
        QCOMPARE(dialog->content()->variant(), DialogContent::Variant::error);
        if (held != "too many recipes")
            QVERIFY(screenshot::save(dialog, "export_refused_" + held));
        else
            QVERIFY(screenshot::save(dialog, "export_too_many_recipes"));
        QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
        QTRY_VERIFY(noneShown<DownloadCheckDialog>());
        // No file dialog was asked for, so the refusal comes before a person picks a place, and
        // the folder is still empty.
        QCOMPARE(m_files->asked().size(), 0);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
    }

    void settingsImportKeepsTheOven() {
        prepare(*m_scope);
        // A copy, since the holder's state is replaced when oven 1 is loaded below.
        const OvenSettings exported = *m_scope->ovenSettingsCubit()->state().ovenSettings;
        m_files->answerNext(path("settings.kmv3"));
        choose(m_exportSettings, FileMenuButton::kmv3Entry);
        // Here the queued path already ends in .kmv3 and the result names it unchanged, so the
        // extension is not added twice. Closing the result also makes sure that the export has
        // ended before the next step.
        QCOMPARE(closeResult(), english().fileSaveSuccess() + ' ' + path("settings.kmv3"));

        // Loading oven 1 over the exported oven 3 gives the two different ids. If the import took
        // the ids from the file, the comparison at the end would fail.
        QCoro::waitFor(m_scope->ovenSettingsCubit()->getSettings(1));
        const OvenSettings loaded = *m_scope->ovenSettingsCubit()->state().ovenSettings;
        QVERIFY(loaded != exported);
        m_files->answerNext(path("settings.kmv3"));
        choose(m_importSettings, FileMenuButton::kmv3Entry);
        // Expected is the file's content under the identity of the loaded oven: all of the
        // exported values, with id and ovenId from oven 1.
        OvenSettings expected = exported;
        expected.id = loaded.id;
        expected.ovenId = loaded.ovenId;
        QTRY_COMPARE(*m_scope->ovenSettingsCubit()->state().ovenSettings, expected);
    }

    void badFilesShowTheImportError_data() {
        // The raw bytes written to the file, the button that imports them, as in
        // buttonsOfferTwoEntries_data, and a part of the text the error must contain. The rows
        // fail at different stages: the encoding, the decryption, the structure and the ranges.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not base64")
            << QByteArray("not a kmv3 file!") << 2 << "The file is not base64 text";
        // Made like a proper file but with a different key, so it gets past the base64 step and
        // fails when it is decrypted.
        QTest::newRow("another key")
            << fileOf("{}", cipher("another-key-of-32-bytes-00000001")) << 2
            << "The data could not be decrypted: wrong key or damaged data";
        // The bytes ff and fe do not occur in UTF-8, so this file is refused as text before its
        // content matters.
        QTest::newRow("not UTF-8")
            << QByteArray("\xff\xfe\x41\x42", 4) << 2 << "The file is not UTF-8 text";
        QTest::newRow("settings null")
            << fileOf(R"({"recipes":[],"categories":[],"settings":null})") << 3 << "";
        // Starts from the valid sample and changes one number to 1000, one above the limit. The
        // message counts recipes from 1, so index 0 is reported as recipe 1.
        ExportFileContent outside = content();
        outside.recipes[0].number = 1000;
        QTest::newRow("a recipe outside the editor's ranges")
            << fileOf(outside.toJsonText()) << 2
            << "Recipe 1 of the file (number 1000, \"Pizza \"Rösti\" 日本\"): the number 1000 is "
               "outside 0 to 999";
    }

    void badFilesShowTheImportError() {
        QFETCH(QByteArray, file);
        QFETCH(int, button);
        QFETCH(QString, reason);
        prepare(*m_scope);
        QFile written(path("bad.kmv3"));
        // Comparing the written length catches a short write. The file is then closed, so that its
        // bytes are on disk before the import reads them.
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write(file) == file.size());
        written.close();
        // Taken after prepare, so the holders are full and a refused import that cleared or
        // replaced something would show.
        const Snapshot before = snapshot();

        m_files->answerNext(path("bad.kmv3"));
        // The two buttons have different types, so one is cast to the common base for the
        // conditional expression to compile.
        choose(button == 2 ? static_cast<FileMenuButton*>(m_importRecipes) : m_importSettings,
               FileMenuButton::kmv3Entry);
        auto* dialog = awaitShown<DownloadCheckDialog>();
        QVERIFY(dialog);
        const QString text = contentText(dialog);
        QVERIFY2(text.startsWith(errorPrefix + FileExchange::importErrorText), qPrintable(text));
        QVERIFY2(text.contains(reason), qPrintable(text));
        QCOMPARE(dialog->content()->variant(), DialogContent::Variant::error);
        // Comparing with a QByteArray compares the characters; two plain char pointers would be
        // compared by address.
        if (QTest::currentDataTag() == QByteArray("another key"))
            QVERIFY(screenshot::save(dialog, "file_import_error_dialog"));
        if (QTest::currentDataTag() == QByteArray("a recipe outside the editor's ranges"))
            QVERIFY(screenshot::save(dialog, "file_import_recipe_refused_dialog"));
        // Compared while the error is still shown, so the data was untouched when the person was
        // told.
        QCOMPARE(snapshot(), before);
        QTest::mouseClick(dialog->content()->okButton(), Qt::LeftButton);
    }

    void cancelledDialogsDoNothing() {
        prepare(*m_scope);
        const Snapshot before = snapshot();
        // No path is queued, so both file dialogs end without one. Both must still have been
        // opened, which the count of 2 confirms.
        choose(m_exportRecipes, FileMenuButton::kmv3Entry);
        choose(m_importRecipes, FileMenuButton::kmv3Entry);
        QTRY_COMPARE(m_files->asked().size(), 2);
        // There is no event to wait for when nothing should happen, so this gives a wrong dialog
        // or change 100 ms to appear.
        QTest::qWait(100);
        QVERIFY(noneShown<DownloadCheckDialog>());
        QCOMPARE(snapshot(), before);
        QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
    }

    void exportWriteFailure() {
        prepare(*m_scope);
        // The folder does not exist, so the file cannot be created there. Just the start of the
        // message is compared, up to the line break after the path, as the reason that follows can
        // vary with the system.
        const QString target = path("missing-folder/menu.kmv3");
        m_files->answerNext(target);
        choose(m_exportRecipes, FileMenuButton::kmv3Entry);
        const QString text = closeResult();
        QVERIFY2(text.startsWith(errorPrefix + english().fileSaveError() + ' ' + target + '\n'),
                 qPrintable(text));
    }

    void pagesPlaceTheButtons_data() {
        QTest::addColumn<QString>("child");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QStringList>("buttons");
        // The names must be in alphabetical order here, because the test sorts the names it finds
        // before comparing.
        const QStringList recipes{"ExportRecipesFileButton", "ImportRecipesFileButton"};
        const QStringList settings{"ExportSettingsFileButton", "ImportSettingsFileButton"};
        QTest::newRow("recipes, desktop") << "recipes" << QSize(1280, 800) << recipes;
        QTest::newRow("recipes, mobile") << "recipes" << QSize(400, 800) << recipes;
        QTest::newRow("recipe_category, desktop")
            << "recipe_category" << QSize(1280, 800) << recipes;
        QTest::newRow("recipe_category, mobile") << "recipe_category" << QSize(400, 800) << recipes;
        QTest::newRow("menu_transfer, desktop")
            << "menu_transfer" << QSize(1280, 800) << QStringList{"ExportRecipesFileButton"};
        QTest::newRow("menu_transfer, mobile")
            << "menu_transfer" << QSize(400, 800) << QStringList{"ExportRecipesFileButton"};
        QTest::newRow("oven_settings, desktop") << "oven_settings" << QSize(1280, 800) << settings;
        // The list of groups has neither: the narrow header has no room for the import, and the
        // footer comes only inside a group.
        QTest::newRow("oven_settings, mobile")
            << "oven_settings" << QSize(400, 800) << QStringList{};
    }

    void pagesPlaceTheButtons() {
        QFETCH(QString, child);
        QFETCH(QSize, window);
        QFETCH(QStringList, buttons);
        QCoro::waitFor(m_scope->recipeCubit()->getRecipes());
        // The pages are looked up in the application's own route table and built by its factories,
        // so the test sees the same page that the router would show. A renamed path fails the
        // check below.
        const QList<AppRoute>& children = appRoutes().first().children;
        const auto route = std::find_if(children.begin(), children.end(),
                                        [&](const AppRoute& r) { return r.path == child; });
        QVERIFY(route != children.end());
        // Declared before the shown widget, so it is destroyed after it and outlives the page that
        // was built with it.
        AppRouter router(*m_scope);
        m_window->hide();
        QWidget shown;
        auto* frame = new QVBoxLayout(&shown);
        frame->setContentsMargins(0, 0, 0, 0);
        QWidget* page = route->factory(*m_scope, router);
        frame->addWidget(page);
        shown.resize(window);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        // The page arranges itself by its width, so the requested size must have been reached
        // before the buttons are collected.
        QTRY_COMPARE(shown.size(), window);
        // The layouts fade in when they switch.
        QTest::qWait(400);
        QStringList shownButtons;
        FileMenuButton* exporting = nullptr;
        for (FileMenuButton* button : page->findChildren<FileMenuButton*>()) {
            // findChildren also returns hidden widgets, such as buttons of an arrangement not in
            // use, and the test is about what a person can see.
            if (!button->isVisible())
                continue;
            shownButtons.append(button->objectName());
            // Remembers the export button for the last step, where it is pressed on the page
            // itself.
            if (button->objectName().startsWith("Export"))
                exporting = button;
        }
        shownButtons.sort();
        QCOMPARE(shownButtons, buttons);
        QVERIFY(screenshot::save(page,
                                 QString("file_buttons_on_%1_%2").arg(child).arg(window.width())));
        // The narrow oven settings page shows no button, so its test ends here. On the other pages
        // the export must get as far as asking for a file; no path is queued, so it goes no
        // further.
        if (!exporting)
            return;
        choose(exporting, FileMenuButton::kmv3Entry);
        QTRY_COMPARE(m_files->asked().size(), 1);
        QCOMPARE(m_files->asked().first().request.title, QString("Save file"));
    }

    void passwordDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("closedWithIcon");
        // The optional tells a submitted password from a dialog closed without one. In the row
        // closed, 1234 is typed and the answer still has no value. The row typed has a space at
        // both ends, which must come back untrimmed.
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("typed") << " 4&2 #1 " << false << std::optional<QString>(" 4&2 #1 ");
        QTest::newRow("empty") << "" << false << std::optional<QString>("");
        QTest::newRow("closed") << "1234" << true << std::optional<QString>();
    }

    void passwordDialog() {
        QFETCH(QString, typed);
        QFETCH(bool, closedWithIcon);
        QFETCH(std::optional<QString>, answer);
        // The task starts running at once and is left waiting for the person, so the dialog can be
        // used here before its answer is awaited at the end.
        auto asked = PasswordDialog::show(m_window.get());
        auto* dialog = awaitShown<PasswordDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->titleBar()->titleLabel()->text(), QString("FILE PASSWORD"));
        QLineEdit* field = dialog->form()->passwordInput()->lineEdit();
        QCOMPARE(dialog->form()->passwordInput()->labelWidget()->text(), QString("Password"));
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QVERIFY(field->text().isEmpty() && field->placeholderText().isEmpty());
        QCOMPARE(dialog->form()->importButton()->text(), QString("Import USB file"));
        QTest::keyClicks(field, typed);
        if (QTest::currentDataTag() == QByteArray("typed"))
            QVERIFY(screenshot::save(dialog, "password_dialog"));
        // A click beside it keeps it open.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(5, 790));
        // The click lands 5 pixels from the left and 10 above the bottom of the 800 pixel high
        // window, away from the row of buttons at its top.
        QVERIFY(dialog->isVisible());
        if (closedWithIcon)
            QTest::mouseClick(dialog->titleBar()->closeButton(), Qt::LeftButton);
        else
            QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
        // Awaiting the answer last shows that the button pressed above ended the dialog. The task
        // is moved because it cannot be copied.
        QCOMPARE(QCoro::waitFor(std::move(asked)), answer);
    }

    void usbMenuImport() {
        prepare(*m_scope);
        const qsizetype changesBefore = m_scope->recipeCubit()->state().changes.recipes.size();
        QFile usb(path("usbmenu.bin"));
        QVERIFY(usb.open(QIODevice::WriteOnly));
        usb.write(UsbFile::encode("recipeset", demoPassword, currentMenu(m_world->backend())));
        // Closed by hand, since the variable lives to the end of the test and the import reads the
        // file before that.
        usb.close();

        m_files->answerNext(path("usbmenu.bin"));
        choose(m_importRecipes, FileMenuButton::usbEntry);
        auto* dialog = awaitShown<PasswordDialog>();
        QVERIFY(dialog);
        const auto& open = m_files->asked().last();
        QCOMPARE(open.request.title, QString("Import USB file"));
        QCOMPARE(open.request.extensions, QStringList{"bin"});
        QTest::keyClicks(dialog->form()->passwordInput()->lineEdit(), demoPassword);
        QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
        // The import asks the back-end to decode the file, so the recipes arrive later and the
        // count is polled.
        QTRY_VERIFY(m_scope->recipeCubit()->state().changes.recipes.size() > changesBefore);
        // The password reaches the back-end as a query value of the last request, exactly as it
        // was typed.
        QCOMPARE(m_world->backend().requests().last().queryValue("password"),
                 std::optional<QString>(demoPassword));
        QVERIFY(noneShown<DownloadCheckDialog>());
    }

    // Encodes the back-end's current menu. The file is closed when the function returns, so an
    // import may read it straight away.
    void writeUsbMenuFile() {
        QFile usb(path("usbmenu.bin"));
        QVERIFY(usb.open(QIODevice::WriteOnly));
        usb.write(UsbFile::encode("recipeset", demoPassword, currentMenu(m_world->backend())));
    }

    // The settings of the oven with that id, as its USB file holds them.
    QJsonObject writeUsbSettingsFile(qint64 ovenId) {
        QJsonObject settings;
        for (const QJsonValue& oven : m_world->backend().collection("Ovens")) {
            // The list is searched by id rather than position. Without a match the settings stay
            // empty and are written that way, and a file that cannot be opened also gives an empty
            // object.
            if (oven["id"].toInteger() == ovenId)
                settings = oven["ovenSettings"].toObject();
        }
        QFile usb(path("usbset.bin"));
        if (!usb.open(QIODevice::WriteOnly))
            return {};
        usb.write(UsbFile::encode("systemdata", demoPassword, settings));
        return settings;
    }

    void usbPasswordRefusedThenTaken_data() {
        QTest::addColumn<bool>("settings"); // the settings import, else the menu import
        QTest::newRow("menu") << false;
        QTest::newRow("settings") << true;
    }

    // A refused password keeps the dialog open with the refusal, and the next one is tried.
    void usbPasswordRefusedThenTaken() {
        QFETCH(bool, settings);
        prepare(*m_scope);
        // The Celsius oven's settings, imported while the Fahrenheit oven's are loaded.
        const QJsonObject fileSettings = settings ? writeUsbSettingsFile(1) : QJsonObject();
        if (!settings)
            writeUsbMenuFile();
        // Taken once the USB file is written and before the import starts; all later comparisons
        // refer to it.
        const auto before = snapshot();
        const char* endpoint = settings ? "/Ovens/usbsystemdata" : "/Ovens/usbrecipeset";

        m_files->answerNext(path(settings ? "usbset.bin" : "usbmenu.bin"));
        choose(settings ? static_cast<FileMenuButton*>(m_importSettings) : m_importRecipes,
               FileMenuButton::usbEntry);
        auto* dialog = awaitShown<PasswordDialog>();
        QVERIFY(dialog);
        QLineEdit* field = dialog->form()->passwordInput()->lineEdit();
        QTest::keyClicks(field, "9&9#9");
        QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
        LineClampLabel* refusal = dialog->form()->refusalLabel();
        // The refusal appears inside the password dialog, not in one of its own, so the label is
        // what to wait for.
        QTRY_VERIFY(refusal->isVisible());
        QCOMPARE(refusal->text(), english().noDataReturnedFromThisFile());
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->form()->importButton()->isEnabled());
        QVERIFY(noneShown<DownloadCheckDialog>() && noneShown<GenericDialog>());
        // Compares the recipes, menu and settings themselves and not the whole states, which also
        // hold other fields such as errorMessage.
        QCOMPARE(m_scope->recipeCubit()->state().changes, before.recipes.changes);
        QCOMPARE(m_scope->categoryCubit()->state().resources, before.menu.resources);
        QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings, before.settings.ovenSettings);
        QVERIFY(screenshot::save(dialog, settings ? "usb_settings_password_refused"
                                                  : "usb_password_refused"));

        // Key clicks add to the text in the field. Without clearing it, the second try would send
        // the refused password followed by the right one.
        field->clear();
        QTest::keyClicks(field, demoPassword);
        QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
        QTRY_VERIFY(noneShown<PasswordDialog>());
        if (settings) {
            OvenSettings expected = OvenSettings::fromJson(fileSettings).value();
            // The import keeps the loaded oven's identity, so the expected settings are those of
            // oven 1 from the file with the id and ovenId of oven 3.
            expected.id = before.settings.ovenSettings->id;
            expected.ovenId = before.settings.ovenSettings->ovenId;
            // The ids are equal by now, so a difference must lie in the values. This makes sure
            // that the next comparison can tell an import from no import.
            QVERIFY(expected != *before.settings.ovenSettings);
            QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings,
                     std::optional<OvenSettings>(expected));
            QCOMPARE(m_scope->ovenSettingsCubit()->state().errorMessage, std::nullopt);
        } else {
            QVERIFY(m_scope->recipeCubit()->state().changes.recipes.size() >
                    before.recipes.changes.recipes.size());
        }
        // One request for the refused password and one for the accepted one, so neither click was
        // lost or sent twice.
        QCOMPARE(m_world->backend().requestsTo("POST", endpoint).size(), 2);
        QVERIFY(noneShown<DownloadCheckDialog>() && noneShown<GenericDialog>());
    }

    void recipeImportAsksFirstAboutATitleEditNotApplied_data() {
        QTest::addColumn<bool>("usb"); // the USB file, else the .kmv3 file
        QTest::addColumn<bool>("confirm");
        QTest::newRow(".kmv3, cancel") << false << false;
        QTest::newRow(".kmv3, discard") << false << true;
        QTest::newRow("USB, cancel") << true << false;
        QTest::newRow("USB, discard") << true << true;
    }

    // The imported recipes leave nothing selected, so a name typed and not applied is asked
    // about first; a cancel picks no file and changes nothing.
    void recipeImportAsksFirstAboutATitleEditNotApplied() {
        QFETCH(bool, usb);
        QFETCH(bool, confirm);
        prepare(*m_scope);
        RecipeCubit& recipes = *m_scope->recipeCubit();
        recipes.selectRecipe(recipes.state().recipes->first().deviceUuid);
        // Renames the selected recipe without applying it, which is the pending title edit that
        // the next line confirms and the question is about.
        recipes.updateSelectedRecipe(SetRecipeName{"Typed"});
        QVERIFY(recipes.state().hasPendingTitleEdit());
        writeUsbMenuFile();
        const auto before = snapshot();

        // The .kmv3 file picker is cancelled: past the question the import is its own.
        m_files->answerNext(usb ? std::optional<QString>(path("usbmenu.bin")) : std::nullopt);
        choose(m_importRecipes, usb ? FileMenuButton::usbEntry : FileMenuButton::kmv3Entry);
        auto* question = awaitShown<GenericDialog>();
        QVERIFY(question);
        QCOMPARE(question->messageLabel()->text(), english().discardTitleEditMessage());
        // The question comes before the file dialog: a path is queued, but nothing has asked for
        // it yet.
        QCOMPARE(m_files->asked().size(), 0);
        QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                          Qt::LeftButton);
        if (!confirm) {
            QTRY_VERIFY(noneShown<GenericDialog>());
            // Leaves time for a file dialog that should not come. The whole recipe state is
            // compared afterwards, so the selection and the typed name must both have survived the
            // cancel.
            QTest::qWait(50);
            QCOMPARE(m_files->asked().size(), 0);
            QCOMPARE(recipes.state(), before.recipes);
            return;
        }
        // Confirming leads on to the file dialog. The .kmv3 rows end here, while the USB rows go
        // through the password to the finished import.
        QTRY_COMPARE(m_files->asked().size(), 1);
        if (!usb)
            return;
        auto* dialog = awaitShown<PasswordDialog>();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->form()->passwordInput()->lineEdit(), demoPassword);
        QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
        QTRY_VERIFY(noneShown<PasswordDialog>());
        QVERIFY(recipes.state().changes.recipes.size() > before.recipes.changes.recipes.size());
        QCOMPARE(recipes.state().selectedRecipe, std::nullopt);
    }

    // While the back-end decodes, neither the close button, Escape nor the window system
    // closes the dialog: the settings it decodes still come, and it closes once they did.
    void usbPasswordBeingTriedKeepsTheDialog() {
        prepare(*m_scope);
        const QJsonObject fileSettings = writeUsbSettingsFile(1);
        // Delays the answer by 600 ms, which is the time in which the dialog must refuse to close.
        // The attempts and checks below have to fit into it, so a much shorter delay would let the
        // dialog close before they are done.
        m_world->backend().script("POST", "/Ovens/usbsystemdata",
                                  FakeResponse::json(200, fileSettings).withDelay(600));
        const auto before = snapshot();
        m_files->answerNext(path("usbset.bin"));
        choose(m_importSettings, FileMenuButton::usbEntry);
        auto* dialog = awaitShown<PasswordDialog>();
        QVERIFY(dialog);
        QTest::keyClicks(dialog->form()->passwordInput()->lineEdit(), demoPassword);
        QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);

        QVERIFY(!dialog->titleBar()->closeButton()->isEnabled());
        // Tries the three ways out one after the other: the disabled button, Escape and a close
        // request like the window system's.
        QTest::mouseClick(dialog->titleBar()->closeButton(), Qt::LeftButton);
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        QVERIFY(dialog->isVisible());
        QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings, before.settings.ovenSettings);
        QVERIFY(screenshot::save(dialog, "usb_password_being_tried"));
        // The dialog closes by itself when the delayed answer has come, and the settings are then
        // expected under the loaded oven's ids.
        QTRY_VERIFY(noneShown<PasswordDialog>());
        OvenSettings expected = OvenSettings::fromJson(fileSettings).value();
        expected.id = before.settings.ovenSettings->id;
        expected.ovenId = before.settings.ovenSettings->ovenId;
        QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings,
                 std::optional<OvenSettings>(expected));
    }

    // A failure that is no refused password says why under the field and keeps the dialog open.
    void usbImportFailureSaysWhy_data() {
        QTest::addColumn<bool>("settings");   // the settings import, else the menu import
        QTest::addColumn<QString>("failure"); // "server", "gone" or "row"
        QTest::addColumn<QString>("why");     // a part of what the refusal says after its start
        QTest::newRow("menu, a server failure") << false << "server"
                                                << "status 500";
        QTest::newRow("settings, a server failure") << true << "server"
                                                    << "status 500";
        QTest::newRow("settings, no back-end") << true << "gone"
                                               << "Connection refused";
        QTest::newRow("menu, a row outside the ranges")
            << false << "row"
            << "Menu row 1 of the file: the name holds a control character";
    }

    void usbImportFailureSaysWhy() {
        QFETCH(bool, settings);
        QFETCH(QString, failure);
        QFETCH(QString, why);
        prepare(*m_scope);
        if (settings)
            writeUsbSettingsFile(1);
        else
            writeUsbMenuFile();
        const char* endpoint = settings ? "/Ovens/usbsystemdata" : "/Ovens/usbrecipeset";
        // Scripts a failing answer for the decoding request, in place of the fake back-end's usual
        // one.
        if (failure == "server")
            m_world->backend().script("POST", endpoint, FakeResponse::raw(500, "down"));
        if (failure == "row") {
            QJsonObject menu = currentMenu(m_world->backend());
            QJsonArray categories = menu.value("recipeCategories").toArray();
            QJsonObject first = categories.first().toObject();
            // The back-end's answer is a success here, but the first category's name contains the
            // control character 7. The refusal therefore comes from the check of the decoded rows,
            // not from the request.
            first.insert("name", QString("Bak") + QChar(0x7) + "ery");
            categories.replace(0, first);
            menu.insert("recipeCategories", categories);
            m_world->backend().script("POST", endpoint, FakeResponse::json(200, menu));
        }
        const auto before = snapshot();

        m_files->answerNext(path(settings ? "usbset.bin" : "usbmenu.bin"));
        choose(settings ? static_cast<FileMenuButton*>(m_importSettings) : m_importRecipes,
               FileMenuButton::usbEntry);
        auto* dialog = awaitShown<PasswordDialog>();
        QVERIFY(dialog);
        // Done after the dialog is open, because prepare needs a back-end that answers. From here
        // on the connection is refused.
        if (failure == "gone")
            m_world->pointAtClosedPort();
        QTest::keyClicks(dialog->form()->passwordInput()->lineEdit(), demoPassword);
        QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
        LineClampLabel* refusal = dialog->form()->refusalLabel();
        QTRY_VERIFY(refusal->isVisible());
        const QString shown = refusal->text();
        // Filling the message with an empty reason gives its fixed start, so the beginning and the
        // reason can be checked separately.
        QVERIFY2(shown.startsWith(english().usbImportFailed(QString())), qPrintable(shown));
        QVERIFY2(shown.contains(why), qPrintable(shown));
        // The password is part of the request's query, so an error text that quoted the request
        // would show it to whoever looks at the screen.
        QVERIFY(!shown.contains(demoPassword));
        QVERIFY(dialog->isVisible());
        // The button works again after the failure, so a person can try once more, and the checks
        // below show that the holders kept their data.
        QVERIFY(dialog->form()->importButton()->isEnabled());
        QCOMPARE(m_scope->recipeCubit()->state().changes, before.recipes.changes);
        QCOMPARE(m_scope->categoryCubit()->state().resources, before.menu.resources);
        QCOMPARE(m_scope->ovenSettingsCubit()->state().ovenSettings, before.settings.ovenSettings);
        if (failure == "row")
            QVERIFY(screenshot::save(dialog, "usb_import_failure"));
        QTest::mouseClick(dialog->titleBar()->closeButton(), Qt::LeftButton);
        QTRY_VERIFY(noneShown<PasswordDialog>());
    }

    void usbEmptyPasswordEndsTheImport() {
        prepare(*m_scope);
        writeUsbMenuFile();
        // Counted after prepare, which makes requests of its own.
        const qsizetype requestsBefore = m_world->backend().requests().size();

        m_files->answerNext(path("usbmenu.bin"));
        choose(m_importRecipes, FileMenuButton::usbEntry);
        auto* dialog = awaitShown<PasswordDialog>();
        QVERIFY(dialog);
        // Pressed with nothing typed: the dialog closes, no request is sent and no message is
        // shown. The short wait gives a late request time to be noticed.
        QTest::mouseClick(dialog->form()->importButton(), Qt::LeftButton);
        QTRY_VERIFY(noneShown<PasswordDialog>());
        QTest::qWait(200);
        QCOMPARE(m_world->backend().requests().size(), requestsBefore);
        QVERIFY(noneShown<DownloadCheckDialog>() && noneShown<GenericDialog>());
    }

    // Named after the import, in the error style, before any password is asked for.
    void usbFileThatCannotBeImported_data() {
        QTest::addColumn<bool>("folder"); // a folder picked in place of a file
        QTest::addColumn<QString>("message");
        QTest::newRow("too large") << false << "The file is larger than 16 MB.";
        QTest::newRow("unreadable") << true << "The file could not be read.";
    }

    void usbFileThatCannotBeImported() {
        QFETCH(bool, folder);
        QFETCH(QString, message);
        prepare(*m_scope);
        if (folder) {
            // A folder under the file's name exists but cannot be opened as a file, which gives
            // the unreadable case without relying on file permissions.
            QVERIFY(QDir(m_folder->path()).mkdir("usbset.bin"));
        } else {
            QFile usb(path("usbset.bin"));
            // Resizing creates a file one byte over the limit without writing any content, so the
            // size alone must cause the refusal.
            QVERIFY(usb.open(QIODevice::WriteOnly) && usb.resize(FileExchange::largestUsbFile + 1));
        }
        const qsizetype requestsBefore = m_world->backend().requests().size();
        const auto before = snapshot();

        m_files->answerNext(path("usbset.bin"));
        choose(m_importSettings, FileMenuButton::usbEntry);
        auto* dialog = awaitShown<GenericDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->titleLabel()->text(), english().importUSBFile());
        QCOMPARE(dialog->messageLabel()->text(), message);
        // The error style is recognised by the border, which must have the accent colour for
        // errors.
        QCOMPARE(dialog->shape().border, std::optional<QColor>(GenericDialog::accentColor(
                                             dialog, GenericDialogType::error)));
        QVERIFY(noneShown<PasswordDialog>());
        if (!folder)
            QVERIFY(screenshot::save(dialog, "usb_file_too_large"));
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(noneShown<GenericDialog>());
        // Neither the back-end nor the holders were touched, so the file was turned down before
        // anything was sent.
        QCOMPARE(m_world->backend().requests().size(), requestsBefore);
        QCOMPARE(snapshot(), before);
    }

    // Every file dialog starts in the documents folder, then in the folder of the last file.
    void fileDialogsStartWhereTheLastFileWas() {
        prepare(*m_scope);
        // Makes the first file dialog appear and gives the application a last file in the
        // temporary folder, which the import's dialog must then start from.
        QVERIFY(!exportedFile().startsWith('<'));
        m_files->answerNext(path("menu.kmv3"));
        choose(m_importRecipes, FileMenuButton::kmv3Entry);
        QTRY_COMPARE(m_files->asked().size(), 2);
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Guards the next comparison: with no documents folder, two empty paths would be equal and
        // prove nothing.
        QVERIFY(!documents.isEmpty());
        QCOMPARE(m_files->asked().first().request.startFolder, documents);
        QCOMPARE(m_files->asked().last().request.startFolder, m_folder->path());
    }

    // The page goes while the file is made: nothing more is asked or shown.
    // The button's own handler, awaited to its end: the file was made, and then nothing asked.
    void exportWhoseButtonWentAway() {
        prepare(*m_scope);
        m_files->answerNext(path("menu"));
        // Called directly rather than through the menu, so that the test holds the task and can
        // wait for its end. The handler runs up to its first wait at once, which is why the
        // progress dialog can be found on the next line.
        QCoro::Task<> exporting = handleKMV3FileExport(m_exportRecipes, *m_scope);
        QVERIFY(m_window->findChild<ExportProgressDialog*>()); // the file is being made
        // Destroys the button and the progress dialog while the handler is waiting, so it has to
        // notice on resuming that they are gone. The queued path must stay unused.
        m_window.reset();
        QCoro::waitFor(std::move(exporting));
        QCOMPARE(m_files->asked().size(), 0);
        QVERIFY(!QFile::exists(path("menu.kmv3")));
    }

    void exportProgressDialog() {
        // Lives on the stack with the window as its parent; it is destroyed at the end of the
        // test, before cleanup deletes the window.
        ExportProgressDialog dialog(m_window.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.content()->variant(), DialogContent::Variant::loading);
        QCOMPARE(dialog.content()->textLabel()->text(), english().preparingExportFile());
        // Escape normally closes a QDialog, but this one has to stay until the file is made.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(screenshot::save(&dialog, "export_progress_dialog"));
    }
};

// Supplies main with the application object that the widgets need. The moc file is included below
// because the test class is declared in this source and not in a header.
QTEST_MAIN(TestFileExportScreens)
#include "tst_file_export_screens.moc"
