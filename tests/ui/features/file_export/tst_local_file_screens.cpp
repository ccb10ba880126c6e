/*
 * Drives the recipe and settings file buttons with simulated clicks and checks the cubits, the
 * dialogs and the files left on disk. A test that wants a file picked queues its path with
 * m_files->answerNext before it chooses the menu entry; with nothing queued the picker comes back
 * cancelled. The outcome is then read through closeResult, awaitShown or the state of the cubits.
 * Where nothing may change, a snapshot taken before the action is compared with one taken after
 * it. A test with a _data partner runs once for each row, and some rows also save a screenshot.
 */
#include "tst_local_file_screens.h"

// The button number is an index into the list built in buttonsOfferTwoEntries, so the order there
// and the numbers here must change together.
void TestLocalFileScreens::buttonsOfferTwoEntries_data() {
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

void TestLocalFileScreens::buttonsOfferTwoEntries() {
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
    // A label counts as an icon only if it is visible and holds a pixmap. An icon label that
    // exists but is hidden or empty gives false, which is what the export rows expect.
    const bool showsIcon = std::any_of(labels.begin(), labels.end(), [](QLabel* shown) {
        return shown->isVisible() && !shown->pixmap().isNull();
    });
    QCOMPARE(showsIcon, hasIcon);

    QTest::mouseClick(pressed, Qt::LeftButton);
    // The checks below need the menu open after mouseClick has returned, so the button must open
    // it without blocking. Waiting for exposure lets the menu be laid out before actionGeometry is
    // read.
    QMenu* menu = pressed->menu();
    QVERIFY(menu);
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QStringList shown;
    QStringList values;
    for (QAction* action : menu->actions()) {
        shown.append(action->text());
        values.append(action->data().toString());
        QCOMPARE(menu->actionGeometry(action).height(), FileMenuButton::entryHeight);
    }
    QCOMPARE(shown, entries);
    // The data tells the entries apart, not the visible text: the texts differ between export and
    // import, while USB and KMV3 come in the same order on all four buttons.
    QCOMPARE(values, (QStringList{"USB", "KMV3"}));
    if (button == 2)
        QVERIFY(screenshot::save(menu, "file_import_menu"));
    menu->close();
}

// An export as a person makes it, then its import into a second installation's holders.
void TestLocalFileScreens::exportThenImportRecipes() {
    prepare(*m_scope);
    // Both lists are copies taken before the scope is loaded afresh, so they still describe the
    // exported state when the import is compared with them.
    const QList<Recipe> exported = m_scope->recipeCubit()->getRecipesWithChanges();
    const QList<menu::HierarchyItem> rows =
        itemsOf(m_scope->categoryCubit()->state().resources.items);
    const QByteArray file = exportedFile();
    // The character '<' is outside the base64 alphabet, so a result that starts with it cannot be
    // an exported file. It is treated as a failure and printed.
    QVERIFY2(!file.isEmpty() && !file.startsWith('<'), file.constData());
    QCOMPARE(m_files->asked().size(), 1);
    const auto& save = m_files->asked().first();
    QCOMPARE(save.kind, ScriptedFileDialogService::Kind::Save);
    QCOMPARE(save.request.title, QString("Save file"));
    QCOMPARE(save.request.extensions, QStringList{"kmv3"});
    QCOMPARE(save.request.proposedName, QString("zelmora-kmv3-export.kmv3"));

    // The same window on a fresh scope, as another installation.
    QCoro::waitFor(m_scope->recipeCubit()->getRecipes());
    // Gives the later check on selectedRecipe something to prove: the import has to clear a
    // selection that was really there.
    m_scope->recipeCubit()->selectRecipe(
        m_scope->recipeCubit()->state().recipes->first().deviceUuid);
    // The import appends to the changes, so this count marks where the imported recipes begin.
    // With 2 changes before and 5 recipes exported, the wait ends at 7 and mid(2) yields the five
    // new ones.
    const qsizetype changesBefore = m_scope->recipeCubit()->state().changes.recipes.size();
    m_files->answerNext(path("menu.kmv3"));
    choose(m_importRecipes, FileMenuButton::kmv3Entry);
    QTRY_COMPARE(m_scope->recipeCubit()->state().changes.recipes.size(),
                 changesBefore + exported.size());
    const auto& open = m_files->asked().last();
    QCOMPARE(open.kind, ScriptedFileDialogService::Kind::Open);
    QCOMPARE(open.request.title, QString("Import KMV"));
    QCOMPARE(open.request.extensions, QStringList{"kmv3"});
    QVERIFY(!m_scope->recipeCubit()->state().selectedRecipe);
    QCOMPARE(itemsOf(m_scope->categoryCubit()->state().resources.items), rows);
    const QList<Recipe> imported =
        m_scope->recipeCubit()->state().changes.recipes.mid(changesBefore);
    // The import keeps the order of the export, hence the comparison by index. A recipe keeps its
    // name but comes in as a separate one, with id 0 and a deviceUuid other than that of the
    // recipe it was made from.
    for (qsizetype index = 0; index < imported.size(); ++index) {
        QCOMPARE(imported.at(index).id, 0);
        QCOMPARE(imported.at(index).name, exported.at(index).name);
        QVERIFY(imported.at(index).deviceUuid != exported.at(index).deviceUuid);
    }
    QVERIFY(noneShown<DownloadCheckDialog>());
}

// Downloaded values beyond the editors' tables: the export writes them as they are.
void TestLocalFileScreens::exportWritesWhatTheEditorsHold_data() {
    QTest::addColumn<QString>("held"); // "recipe", "row"
    QTest::newRow("a back-end recipe step outside its table") << "recipe";
    QTest::newRow("a back-end category picture that is no picture") << "row";
}

void TestLocalFileScreens::exportWritesWhatTheEditorsHold() {
    QFETCH(QString, held);
    FakeBackend& backend = world().backend();
    if (held == "recipe") {
        // Qt's JSON containers are values, so recipes.at(2) and steps.at(0) hand out copies. The
        // edit has to be put back level by level, the step into the steps, the steps into the
        // recipe and the recipe into the collection, or the back-end would go on serving the old
        // data.
        QJsonArray recipes = backend.collection("Recipes");
        QJsonObject pizza = recipes.at(2).toObject();
        QJsonArray steps = pizza.value("recipeSteps").toArray();
        QJsonObject first = steps.at(0).toObject();
        first.insert("grill", 3);
        steps.replace(0, first);
        pizza.insert("recipeSteps", steps);
        recipes.replace(2, pizza);
        backend.setCollection("Recipes", recipes);
    }
    if (held == "row") {
        QJsonObject menu = currentMenu(backend);
        QJsonArray categories = menu.value("recipeCategories").toArray();
        QJsonObject bakery = categories.first().toObject();
        bakery.insert("imageData", "bm8gcGljdHVyZQ==");
        categories.replace(0, bakery);
        menu.insert("recipeCategories", categories);
        setCurrentMenu(backend, menu);
    }
    // The edit was made in the back-end alone, so both cubits load again before the export. The
    // absent error messages show that the odd value passed the download and that the export really
    // has to deal with it.
    QCoro::waitFor(m_scope->recipeCubit()->getRecipes());
    QCoro::waitFor(m_scope->categoryCubit()->downloadRecipe());
    QCOMPARE(m_scope->recipeCubit()->state().errorMessage, std::nullopt);
    QCOMPARE(m_scope->categoryCubit()->state().errorMessage, std::nullopt);

    m_files->answerNext(path("menu.kmv3"));
    choose(m_exportRecipes, FileMenuButton::kmv3Entry);

    QCOMPARE(closeResult(), english().fileSaveSuccess() + ' ' + path("menu.kmv3"));
    // The message alone would not prove a write, so the file itself is looked for as well.
    QVERIFY(QFile::exists(path("menu.kmv3")));
}

void TestLocalFileScreens::settingsImportKeepsTheOven() {
    prepare(*m_scope);
    // Dereferencing into a value copies the settings, so they outlast the load that replaces them
    // in the cubit below.
    const OvenSettings exported = *m_scope->ovenSettingsCubit()->state().ovenSettings;
    m_files->answerNext(path("settings.kmv3"));
    choose(m_exportSettings, FileMenuButton::kmv3Entry);
    QCOMPARE(closeResult(), english().fileSaveSuccess() + ' ' + path("settings.kmv3"));

    QCoro::waitFor(m_scope->ovenSettingsCubit()->getSettings(1));
    const OvenSettings loaded = *m_scope->ovenSettingsCubit()->state().ovenSettings;
    // If both were equal, an import that did nothing would pass.
    QVERIFY(loaded != exported);
    m_files->answerNext(path("settings.kmv3"));
    choose(m_importSettings, FileMenuButton::kmv3Entry);
    // The file supplies the values while the loaded oven keeps its identity. If the exported
    // settings had id 7 and the loaded ones id 1, the result would hold the exported values under
    // id 1.
    OvenSettings expected = exported;
    expected.id = loaded.id;
    expected.ovenId = loaded.ovenId;
    QTRY_COMPARE(*m_scope->ovenSettingsCubit()->state().ovenSettings, expected);
}

// Button 2 is the recipe import and 3 the settings import. The reason is only a part of the
// message, which the test searches for it.
void TestLocalFileScreens::badFilesShowTheImportError_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not base64") << QByteArray("not a kmv3 file!") << 2
                                << "The file is not base64 text";
    QTest::newRow("another key") << fileOf("{}", cipher("another-key-of-32-bytes-00000001")) << 2
                                 << "The data could not be decrypted: wrong key or damaged data";
    // These four bytes are written as they are, and 0xff cannot occur in UTF-8. The letters A and
    // B are spelled \x41\x42 because a hex escape takes in every hex digit after it, so \xfeAB
    // would be read as one oversized character.
    QTest::newRow("not UTF-8") << QByteArray("\xff\xfe\x41\x42", 4) << 2
                               << "The file is not UTF-8 text";
    // This row and the next hold the same text, and the button decides the refusal: the settings
    // import rejects the null settings, while the recipe import finds two empty lists.
    QTest::newRow("settings null") << fileOf(R"({"recipes":[],"categories":[],"settings":null})")
                                   << 3 << english().importSettingsRefused();
    QTest::newRow("nothing to import")
        << fileOf(R"({"recipes":[],"categories":[],"settings":null})") << 2
        << english().importNothingToImport();
    // Only the number differs from content(), so the refusal must come from it. The first line of
    // the reason names the recipe by number and name, the second says what is wrong with the
    // number.
    ExportFileContent outside = content();
    outside.recipes[0].number = 1000;
    QTest::newRow("a recipe beyond the bounds")
        << fileOf(outside.toJsonText()) << 2
        << english().importNamedRecipeRefused("1000 \"Pizza \"Rösti\" 日本\"") + '\n' +
               english().importRecipeNumber("1000");
    // The copy keeps the number 1000 and is refused for it again; what this row checks is the
    // name. U+202E turns the direction of the text after it, so the message must show U+FFFD in
    // its place.
    ExportFileContent overridden = outside;
    overridden.recipes[0].name = QString::fromUtf8("Pizza \u202Efdp.exe");
    QTest::newRow("a refused recipe whose name turns the text around")
        << fileOf(overridden.toJsonText()) << 2 << QString::fromUtf8("\"Pizza \uFFFDfdp.exe\"");
    // The loop adds 100,000 zeros and the closing part one more, so the list has 100,001 entries.
    // A number is no record, and the expected reason names entry 1, counted from one.
    QByteArray zeros = "{\"recipes\":[";
    for (int index = 0; index < 100000; ++index)
        zeros += "0,";
    zeros += "0]}";
    QTest::newRow("a list of zeros for the recipes")
        << fileOf(zeros) << 2
        << english().importRecipeRefused("1") + '\n' + english().importNotARecord();
}

// The failure is shown under the import's name in the error style.
void TestLocalFileScreens::badFilesShowTheImportError() {
    QFETCH(QByteArray, file);
    QFETCH(int, button);
    QFETCH(QString, reason);
    prepare(*m_scope);
    QFile written(path("bad.kmv3"));
    QVERIFY(written.open(QIODevice::WriteOnly) && written.write(file) == file.size());
    written.close();
    // Taken after prepare and before the import, so the comparison further down covers just what
    // the refused import did.
    const Snapshot before = snapshot();
    // The log gets the reason as shown.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The file .*bad\\.kmv3 was not "
                                                          "imported: .*" +
                                                          QRegularExpression::escape(reason)));

    m_files->answerNext(path("bad.kmv3"));
    // The cast gives both arms of the conditional one common type, the base pointer that choose is
    // handed.
    choose(button == 2 ? static_cast<FileMenuButton*>(m_importRecipes) : m_importSettings,
           FileMenuButton::kmv3Entry);
    auto* dialog = awaitShown<GenericDialog>();
    QVERIFY(dialog);
    QCOMPARE(dialog->titleLabel()->text(), english().importKMV3File());
    const QString text = dialog->messageLabel()->text();
    QVERIFY2(text.startsWith(FileExchange::importErrorText), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(dialog->shape().border,
             std::optional<QColor>(GenericDialog::accentColor(dialog, GenericDialogType::error)));
    QVERIFY(noneShown<DownloadCheckDialog>());
    // currentDataTag returns a char pointer; the QByteArray on the right makes this a comparison
    // of text and not of addresses.
    if (QTest::currentDataTag() == QByteArray("another key"))
        QVERIFY(screenshot::save(dialog, "file_import_error_dialog"));
    if (QTest::currentDataTag() == QByteArray("a recipe beyond the bounds"))
        QVERIFY(screenshot::save(dialog, "file_import_recipe_refused_dialog"));
    QCOMPARE(snapshot(), before);
    QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    QTRY_VERIFY(noneShown<GenericDialog>());
}

void TestLocalFileScreens::cancelledDialogsDoNothing() {
    prepare(*m_scope);
    const Snapshot before = snapshot();
    choose(m_exportRecipes, FileMenuButton::kmv3Entry);
    choose(m_importRecipes, FileMenuButton::kmv3Entry);
    // No answer was queued, so both pickers are cancelled. Waiting for two requests proves that
    // both entries got as far as asking, and the 100 ms after it leave time for a dialog that
    // would come late.
    QTRY_COMPARE(m_files->asked().size(), 2);
    QTest::qWait(100);
    QVERIFY(noneShown<DownloadCheckDialog>());
    QVERIFY(noneShown<GenericDialog>());
    QCOMPARE(snapshot(), before);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
}

void TestLocalFileScreens::exportWriteFailure_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain name") << "menu.kmv3"
                                << "menu.kmv3";
    // Only the escape character is replaced by U+FFFD. The [2J after it is plain text without it
    // and stays, so the shown name is as long as the real one.
    QTest::newRow("name with an escape code")
        << "menu\x1b[2J.kmv3" << QString::fromUtf8("menu\uFFFD[2J.kmv3");
}

void TestLocalFileScreens::exportWriteFailure() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    prepare(*m_scope);
    // This test does not create the folder, so the write fails after the picker has given its
    // path. The message holds the path with the name in its shown form, then a line break before
    // the rest.
    m_files->answerNext(path("missing-folder/" + name));
    choose(m_exportRecipes, FileMenuButton::kmv3Entry);
    const QString text = closeResult();
    QVERIFY2(text.startsWith(errorPrefix + english().fileSaveError() + ' ' +
                             path("missing-folder/" + shown) + '\n'),
             qPrintable(text));
}

void TestLocalFileScreens::exportWhileTheSettingsLoadSpeaksTheChosenLanguage_data() {
    QTest::addColumn<QString>("language");
    // A language added to the application is tested here without a change to this list.
    for (const QString& code : AppLocalizations::supportedLanguageCodes())
        QTest::newRow(qPrintable(code)) << code;
}

void TestLocalFileScreens::exportWhileTheSettingsLoadSpeaksTheChosenLanguage() {
    QFETCH(QString, language);
    prepare(*m_scope);
    // Set before the export opens its dialog, so that the texts made from then on are in the
    // chosen language. The same language is looked up in texts for the comparison.
    QLocale::setDefault(QLocale(language));
    const AppLocalizations& texts = *lookupAppLocalizations(language);
    // The reply has to be scripted before getSettings sends its request. The task starts at once
    // and is not awaited yet, so the settings stay in loading for about 1000 ms, and the export
    // must be chosen within that time.
    backend().script("GET", "/Ovens/1/settings", FakeResponse::raw(500, "late").withDelay(1000));
    QCoro::Task<> loading = m_scope->ovenSettingsCubit()->getSettings(1);
    // Must come before the warning is logged. Qt Test fails the test if no matching message
    // arrives, so this also checks that the failure reaches the log.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^The export file was not written: "));
    choose(m_exportRecipes, FileMenuButton::kmv3Entry);
    QVERIFY(screenshot::save(awaitShown<DownloadCheckDialog>(),
                             "export_while_the_settings_load_" + language));
    const QString text = closeResult();
    QVERIFY2(text.endsWith(texts.fileSaveError() + '\n' + texts.ovenSettingsStillLoading()),
             qPrintable(text));
    // Awaiting the task lets the delayed reply arrive while the scope still exists. The checks
    // after it show that the refusal came before any question about where to save.
    QCoro::waitFor(std::move(loading));
    QVERIFY(m_files->asked().isEmpty());
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
}

void TestLocalFileScreens::pagesPlaceTheButtons_data() {
    QTest::addColumn<QString>("child");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QStringList>("buttons");
    // The names stand in sorted order because pagesPlaceTheButtons sorts what it finds before it
    // compares.
    const QStringList recipes{"ExportRecipesFileButton", "ImportRecipesFileButton"};
    const QStringList settings{"ExportSettingsFileButton", "ImportSettingsFileButton"};
    QTest::newRow("recipes, desktop") << "recipes" << QSize(1280, 800) << recipes;
    QTest::newRow("recipes, mobile") << "recipes" << QSize(400, 800) << recipes;
    QTest::newRow("recipe_category, desktop") << "recipe_category" << QSize(1280, 800) << recipes;
    QTest::newRow("recipe_category, mobile") << "recipe_category" << QSize(400, 800) << recipes;
    QTest::newRow("menu_transfer, desktop")
        << "menu_transfer" << QSize(1280, 800) << QStringList{"ExportRecipesFileButton"};
    QTest::newRow("menu_transfer, mobile")
        << "menu_transfer" << QSize(400, 800) << QStringList{"ExportRecipesFileButton"};
    QTest::newRow("oven_settings, desktop") << "oven_settings" << QSize(1280, 800) << settings;
    // The list of groups has neither: the narrow header has no room for the import, and the
    // footer comes only inside a group.
    QTest::newRow("oven_settings, mobile") << "oven_settings" << QSize(400, 800) << QStringList{};
}

void TestLocalFileScreens::pagesPlaceTheButtons() {
    QFETCH(QString, child);
    QFETCH(QSize, window);
    QFETCH(QStringList, buttons);
    QCoro::waitFor(m_scope->recipeCubit()->getRecipes());
    const QList<AppRoute>& children = appRoutes().first().children;
    const auto route = std::find_if(children.begin(), children.end(),
                                    [&](const AppRoute& r) { return r.path == child; });
    QVERIFY(route != children.end());
    // The router is declared before the widget shown, so it is destroyed after it. The layout
    // makes the page a child of that widget, and the page, which was given the router, is gone
    // before the router is.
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
    QTRY_COMPARE(shown.size(), window);
    // The layouts fade in when they switch.
    QTest::qWait(400);
    QStringList shownButtons;
    FileMenuButton* exporting = nullptr;
    // findChildren returns hidden widgets as well, so a button that exists but is not shown at
    // this width has to be skipped.
    for (FileMenuButton* button : page->findChildren<FileMenuButton*>()) {
        if (!button->isVisible())
            continue;
        shownButtons.append(button->objectName());
        if (button->objectName().startsWith("Export"))
            exporting = button;
    }
    shownButtons.sort();
    QCOMPARE(shownButtons, buttons);
    // The width keeps the two pictures of a page apart, as in file_buttons_on_recipes_1280 and
    // file_buttons_on_recipes_400.
    QVERIFY(
        screenshot::save(page, QString("file_buttons_on_%1_%2").arg(child).arg(window.width())));
    // Still null for oven_settings at a width of 400, where no button is expected. In the other
    // rows the export must work from the page too, up to the picker.
    if (!exporting)
        return;
    choose(exporting, FileMenuButton::kmv3Entry);
    QTRY_COMPARE(m_files->asked().size(), 1);
    QCOMPARE(m_files->asked().first().request.title, QString("Save file"));
}

void TestLocalFileScreens::recipeImportAsksFirstAboutATitleEditNotApplied_data() {
    QTest::addColumn<bool>("usb"); // the USB file, else the .kmv3 file
    QTest::addColumn<bool>("confirm");
    QTest::newRow(".kmv3, cancel") << false << false;
    QTest::newRow(".kmv3, discard") << false << true;
    QTest::newRow("USB, cancel") << true << false;
    QTest::newRow("USB, discard") << true << true;
}

// The imported recipes leave nothing selected, so a name typed and not applied is asked
// about first; a cancel picks no file and changes nothing.
void TestLocalFileScreens::recipeImportAsksFirstAboutATitleEditNotApplied() {
    QFETCH(bool, usb);
    QFETCH(bool, confirm);
    prepare(*m_scope);
    RecipeCubit& recipes = *m_scope->recipeCubit();
    recipes.selectRecipe(recipes.state().recipes->first().deviceUuid);
    recipes.updateSelectedRecipe(SetRecipeName{"Typed"});
    // Makes sure that the typed name is really pending; without it there would be nothing to ask
    // about.
    QVERIFY(recipes.state().hasPendingTitleEdit());
    writeUsbMenuFile();
    // Taken after the typing, so it includes the pending name. After a cancel the recipes must
    // equal it, with the edit still in place.
    const auto before = snapshot();

    // The .kmv3 file picker is cancelled: past the question the import is its own.
    m_files->answerNext(usb ? std::optional<QString>(path("usbmenu.bin")) : std::nullopt);
    choose(m_importRecipes, usb ? FileMenuButton::usbEntry : FileMenuButton::kmv3Entry);
    auto* question = awaitShown<GenericDialog>();
    QVERIFY(question);
    QCOMPARE(question->messageLabel()->text(), english().discardTitleEditMessage());
    QCOMPARE(m_files->asked().size(), 0);
    QTest::mouseClick(confirm ? question->confirmButton() : question->dismissButton(),
                      Qt::LeftButton);
    if (!confirm) {
        QTRY_VERIFY(noneShown<GenericDialog>());
        // A picker that opened late would slip past an immediate check, hence the short wait.
        QTest::qWait(50);
        QCOMPARE(m_files->asked().size(), 0);
        QCOMPARE(recipes.state(), before.recipes);
        return;
    }
    QTRY_COMPARE(m_files->asked().size(), 1);
    // The .kmv3 rows end here because their picker was cancelled. The USB rows go on through the
    // password to the imported recipes.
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

// Every file dialog starts in the documents folder, then in the folder of the last file.
void TestLocalFileScreens::fileDialogsStartWhereTheLastFileWas() {
    prepare(*m_scope);
    // exportedFile makes the first request and the import the second. The second must start in the
    // folder the export wrote to, so both directions share the remembered folder.
    QVERIFY(!exportedFile().startsWith('<'));
    m_files->answerNext(path("menu.kmv3"));
    choose(m_importRecipes, FileMenuButton::kmv3Entry);
    QTRY_COMPARE(m_files->asked().size(), 2);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Without this check, an empty location would match a start folder that was never set.
    QVERIFY(!documents.isEmpty());
    QCOMPARE(m_files->asked().first().request.startFolder, documents);
    QCOMPARE(m_files->asked().last().request.startFolder, m_folder->path());
}

// The page goes while the file is made: nothing more is asked or shown.
// The button's own handler, awaited to its end: the file was made, and then nothing asked.
void TestLocalFileScreens::exportWhoseButtonWentAway() {
    prepare(*m_scope);
    // The queued answer gives an export that wrongly went on a path to write to, so the mistake
    // would show.
    m_files->answerNext(path("menu"));
    // A QCoro task runs at once up to its first suspension, so the progress dialog already exists
    // on the next line without a turn of the event loop.
    QCoro::Task<> exporting = handleKMV3FileExport(m_exportRecipes, *m_scope);
    QVERIFY(m_window->findChild<ExportProgressDialog*>()); // the file is being made
    // Destroys the button and the progress dialog while the export is suspended. When the handler
    // resumes, it has to notice this and use neither of them.
    m_window.reset();
    QCoro::waitFor(std::move(exporting));
    QCOMPARE(m_files->asked().size(), 0);
    QVERIFY(!QFile::exists(path("menu.kmv3")));
}

void TestLocalFileScreens::exportProgressDialog() {
    ExportProgressDialog dialog(m_window.get());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.content()->variant(), DialogContent::Variant::loading);
    QCOMPARE(dialog.content()->textLabel()->text(), english().preparingExportFile());
    // The dialog cannot be dismissed with Escape while the file is being prepared.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
    QVERIFY(screenshot::save(&dialog, "export_progress_dialog"));
}
