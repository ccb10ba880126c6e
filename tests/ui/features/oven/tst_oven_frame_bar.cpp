/*
 * Opens the real frame against a fake backend and database and checks what its app bar shows and
 * which requests it causes. Most tests run in the same order: seed stored selections or scripted
 * answers, log in, load organisation or ovens, and only then open the frame. The desktop bar takes
 * its scope names from the lists and ids present at that moment, while the oven dropdown and the
 * settings load follow the current oven. One test calls the room-sharing function with bare
 * numbers, and others check its effect on rendered widgets over many widths and languages.
 */
#include "tst_oven_frame_bar.h"

#include "core/data/convertors/record_bounds.h"

void TestOvenFrameBar::scopeLabels_data() {
    QTest::addColumn<bool>("withUserIds");
    QTest::addColumn<qint64>("storedStoreId");
    QTest::addColumn<bool>("listsLoaded");
    QTest::addColumn<QStringList>("labels");
    // The stored store is 2 while the user's own store is 1, so the third label tells the source:
    // Hamburg Centre comes from the user's ids, Munich Station in the next row from the stored
    // ones.
    QTest::newRow("user ids") << true << qint64(2) << true
                              << QStringList{"North", "FreshMart", "FreshMart Hamburg Centre"};
    QTest::newRow("stored selections")
        << false << qint64(2) << true
        << QStringList{"North", "FreshMart", "FreshMart Munich Station"};
    // No loaded store has id 99, so the store label is left out while region and chain, whose
    // stored id is 1, still appear.
    QTest::newRow("stored ids unknown")
        << false << qint64(99) << true << QStringList{"North", "FreshMart"};
    QTest::newRow("lists never loaded") << true << qint64(2) << false << QStringList{};
}

void TestOvenFrameBar::scopeLabels() {
    QFETCH(bool, withUserIds);
    QFETCH(qint64, storedStoreId);
    QFETCH(bool, listsLoaded);
    QFETCH(QStringList, labels);
    // Region and chain are stored as 1 in each row, so only the store id can make a difference
    // between the stored choice and the user's ids.
    QVERIFY(world()
                .database()
                .putAppData({.selectedRegionId = 1,
                             .selectedRetailChainId = 1,
                             .selectedStoreId = storedStoreId})
                .ok());
    if (withUserIds)
        logInWith(
            {.username = "store", .token = "t", .storeId = 1, .retailChainId = 1, .regionId = 1});
    else
        logInDemo("admin");
    if (listsLoaded)
        loadOrganisation();
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    OvenAppBarDesktop& bar = *frame->appBar()->desktop();
    // The labels are compared only after the lookup has finished. Otherwise the row that expects
    // an empty list would pass simply because nothing had been looked up yet.
    QTRY_VERIFY(bar.scopeLookedUp());
    QCOMPARE(labelTexts(bar), labels);
    // Looked up once: lists loaded later add nothing.
    loadOrganisation();
    // Runs pending events once, so a late lookup triggered by the new lists would have its chance
    // to change the labels before they are compared again.
    QTest::qWait(0);
    QCOMPARE(labelTexts(bar), labels);
}

void TestOvenFrameBar::dropdownLoadsSettingsOncePerOvenChange() {
    logInDemo("store");
    loadOvensOfStore(1);
    // Sorted by name: "Bakery corner" (2) is the current oven, then "Front counter" (1).
    QCOMPARE(currentOvenId(), std::optional<qint64>(2));
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    OvenDeviceDropdown& dropdown = *frame->appBar()->desktop()->deviceDropdown();
    QCOMPARE(dropdown.shownPart(), dropdown.comboBox());
    QCOMPARE(dropdown.comboBox()->currentText(), QString("Bakery corner"));
    QCOMPARE(dropdown.comboBox()->count(), 2);
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(2));
    QCOMPARE(settingsRequests(2), 1);

    // Repaints and states that keep the current oven ask nothing.
    frame->repaint();
    // Loading the same store again sends a fresh oven list through the cubit but leaves oven 2
    // current, so the count for oven 2 has to stay at 1.
    loadOvensOfStore(1);
    frame->resize(1200, 800);
    QTest::qWait(0);
    QCOMPARE(settingsRequests(2), 1);

    chooseOven("Front counter");
    QCOMPARE(currentOvenId(), std::optional<qint64>(1));
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(1));
    QCOMPARE(dropdown.comboBox()->currentText(), QString("Front counter"));
    chooseOven("Bakery corner");
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(2));
    // Settings are fetched anew on each change and not kept per oven: going 2, 1, 2 costs one
    // request for oven 1 and two for oven 2.
    QCOMPARE(settingsRequests(1), 1);
    QCOMPARE(settingsRequests(2), 2);
    QVERIFY(!m_scope->ovenSettingsCubit()->state().isLoading);
}

void TestOvenFrameBar::dropdownShowsTheOvenTransfersGoTo_data() {
    QTest::addColumn<QJsonValue>("oddId"); // of the oven "Zeta", which the holder cannot take
    QTest::newRow("no id") << QJsonValue(QJsonValue::Null);
    // Here "Zeta" shares id 1 with "Front counter", so the id alone cannot tell the two entries
    // apart. In the row above it has no id to select at all.
    QTest::newRow("the id of another oven") << QJsonValue(1);
}

void TestOvenFrameBar::dropdownShowsTheOvenTransfersGoTo() {
    QFETCH(QJsonValue, oddId);
    const auto oven = [](const QJsonValue& id, const QString& name) {
        return QJsonObject{{"id", id},
                           {"name", name},
                           {"serialNumber", "S-" + name},
                           {"ip", "10.0.0.1"},
                           {"storeId", 1}};
    };
    // The answer has to be scripted before the ovens are loaded, because that load is what asks
    // for the list.
    backend().script(
        "GET", "/Ovens",
        FakeResponse::json(200, QJsonArray{oven(1, "Front counter"), oven(oddId, "Zeta")}));
    logInDemo("store");
    loadOvensOfStore(1);
    QCOMPARE(currentOvenId(), std::optional<qint64>(1));
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);

    chooseOven("Zeta");

    // Picking "Zeta" leaves oven 1 current, and the combo box has to go back to that oven's name.
    // If it kept showing "Zeta", the user would believe that transfers go there.
    QCOMPARE(currentOvenId(), std::optional<qint64>(1));
    QCOMPARE(frame->appBar()->desktop()->deviceDropdown()->comboBox()->currentText(),
             QString("Front counter"));
}

void TestOvenFrameBar::settingsFollowTheCurrentOvenInBothLayouts_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("otherLayoutSize");
    // The bar turns mobile below a width of 600, so 400 and 1280 lie clearly on either side. Each
    // row starts in one layout and later crosses into the other.
    QTest::newRow("desktop") << QSize(1280, 800) << QSize(400, 800);
    QTest::newRow("mobile") << QSize(400, 800) << QSize(1280, 800);
}

void TestOvenFrameBar::settingsFollowTheCurrentOvenInBothLayouts() {
    QFETCH(QSize, size);
    QFETCH(QSize, otherLayoutSize);
    logInDemo("store");
    loadOvensOfStore(1);
    OvenPage* frame = openFrame("home", size);
    QVERIFY(frame);
    QCOMPARE(frame->appBar()->showsMobile(), size.width() < 600);
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(2));
    QCOMPARE(settingsRequests(2), 1);

    // The oven is changed through the cubit and not through the desktop dropdown, so the same step
    // serves both layouts and shows that the settings load hangs on the state, not on a click.
    m_scope->ovenCubit()->updateCurrentOven(1);
    QTRY_COMPARE(settingsOvenId(), std::optional<qint64>(1));
    QCOMPARE(settingsRequests(1), 1);
    // Crossing into the other layout asks nothing again.
    frame->resize(otherLayoutSize);
    QTRY_COMPARE(frame->appBar()->showsMobile(), otherLayoutSize.width() < 600);
    // A request caused by the layout change could still be queued, so events run once before the
    // counts are compared.
    QTest::qWait(0);
    QCOMPARE(settingsRequests(1), 1);
    QCOMPARE(settingsRequests(2), 1);
}

void TestOvenFrameBar::dropdownWithoutOvens() {
    logInDemo("store");
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    OvenDeviceDropdown& dropdown = *frame->appBar()->desktop()->deviceDropdown();
    QCOMPARE(dropdown.shownPart()->objectName(), QString("noDevicesLabel"));
    QCOMPARE(qobject_cast<QLabel*>(dropdown.shownPart())->text(), QString("No devices"));

    // Keeps the task unfinished on purpose: the progress indicator must already be the shown part
    // when the call returns, and it gives way to the label once the task has been waited for.
    auto load = m_scope->ovenCubit()->getOvens(99);
    QVERIFY(qobject_cast<ProgressIndicator*>(dropdown.shownPart()));
    QVERIFY(dropdown.shownPart()->isVisible());
    const std::optional<QList<Oven>> kept = QCoro::waitFor(load);
    // An empty list inside the optional means the load succeeded and found no ovens, which differs
    // from an optional without a value.
    QVERIFY(kept && kept->isEmpty());
    QCOMPARE(dropdown.shownPart()->objectName(), QString("noDevicesLabel"));
    QTest::qWait(0);
    // Without a current oven there is no id to ask settings for, so no request path may end that
    // way, even after the pending events have run.
    for (const FakeRequest& request : backend().requests())
        QVERIFY2(!request.path.endsWith("/settings"), qPrintable(request.path));
}

void TestOvenFrameBar::lateSettingsAnswerOfAnEarlierOvenIsDropped() {
    logInDemo("store");
    loadOvensOfStore(1);
    // The first oven's answer comes while the load of the oven chosen next is still running.
    FakeBackend& backend = world().backend();
    for (const QJsonValue& oven : backend.collection("Ovens")) {
        const qint64 id = oven["id"].toInteger();
        // Oven 2 answers after 300 ms and oven 1 after 900 ms. With oven 1 chosen right after the
        // first request, the answer for 2 arrives roughly 600 ms before the one for 1.
        const FakeResponse answer = FakeResponse::json(200, oven).withDelay(id == 2 ? 300 : 900);
        backend.script("GET", QString("/Ovens/%1/settings").arg(id), answer);
    }
    QList<std::optional<qint64>> loadedOvens;
    OvenSettingsCubit& settings = *m_scope->ovenSettingsCubit();
    // Records the oven of every state passed through, since looking at the final state alone would
    // miss oven 2 showing up briefly before oven 1 replaces it.
    connect(&settings, &CubitBase::stateChanged, this, [&] {
        loadedOvens.append(settings.state().oven ? settings.state().oven->id : std::nullopt);
    });

    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    // Waits until the request for oven 2 is really out. Choosing the other oven earlier could mean
    // there is no late answer left to drop.
    QTRY_COMPARE(settingsRequests(2), 1);
    chooseOven("Front counter");
    QTRY_COMPARE_WITH_TIMEOUT(settings.state().isLoading, false, 10000);
    QCOMPARE(settingsOvenId(), std::optional<qint64>(1));
    QVERIFY2(!loadedOvens.contains(std::optional<qint64>(2)), "the late answer was applied");
}

void TestOvenFrameBar::barRoomIsSharedLongestFirst_data() {
    QTest::addColumn<QList<BarTextRoom>>("parts");
    QTest::addColumn<int>("budget");
    QTest::addColumn<QList<int>>("widths");
    // The expected widths show how the four numbers act: wanted width, smallest width, extra room
    // taken while the part is shown, and hide order, where 1 leaves first and 0 never leaves.
    const BarTextRoom shortText{50, 40, 10, 2};
    const BarTextRoom longText{100, 40, 10, 1};
    const BarTextRoom dropdown{148, 80, 0, 0};
    const QList<BarTextRoom> bar{shortText, longText, dropdown};
    QTest::newRow("room for all") << bar << 400 << QList<int>{50, 100, 148};
    // Budget 250 less 20 of extra room leaves 230 for 50, 100 and 148. The dropdown shrinks to 100
    // first, then both long parts shrink together to 90, and the short text stays whole.
    QTest::newRow("longest cut first") << bar << 20 + 50 + 90 + 90 << QList<int>{50, 90, 90};
    QTest::newRow("all at their minimum") << bar << 20 + 40 + 40 + 80 << QList<int>{40, 40, 80};
    // The minimums need 180, so 150 is too little and the part with hide order 1 goes, along with
    // its extra 10. That leaves 140, which is 50 for the short text and 90 for the dropdown.
    QTest::newRow("hidden in hide order") << bar << 150 << QList<int>{50, 0, 90};
    // Both texts are hidden, yet the dropdown keeps its minimum of 80 although the budget is 10,
    // so the widths can add up to more than the budget.
    QTest::newRow("only what never hides") << bar << 10 << QList<int>{0, 0, 80};
    QTest::newRow("odd pixel to the first cut")
        << QList<BarTextRoom>{{100, 0, 0, 0}, {100, 0, 0, 0}} << 101 << QList<int>{51, 50};
}

void TestOvenFrameBar::barRoomIsSharedLongestFirst() {
    QFETCH(QList<BarTextRoom>, parts);
    QFETCH(int, budget);
    QFETCH(QList<int>, widths);
    // Widths come back in the order of the parts, with 0 for a hidden one.
    QCOMPARE(shareBarRoom(parts, budget), widths);
}

void TestOvenFrameBar::barGivesWayGracefully_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    // From the narrowest desktop window on; Swedish has the longest title.
    for (const char* language : {"en", "de", "sv"}) {
        // 600 is the first width that gets the desktop bar, and the test relies on each width here
        // being at least that.
        for (int width : {600, 640, 720, 800, 900, 1024, 1280, 1600, 1920})
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language).arg(width)))
                << QString(language) << width;
    }
}

void TestOvenFrameBar::barGivesWayGracefully() {
    QFETCH(QString, language);
    QFETCH(int, width);
    QVERIFY(
        world()
            .database()
            .putAppData({.selectedRegionId = 1, .selectedRetailChainId = 1, .selectedStoreId = 1})
            .ok());
    logInDemo("admin");
    loadOrganisation();
    loadOvensOfStore(1);
    m_scope->appCubit()->change(language);
    OvenPage* frame = openFrame("home", QSize(width, 600));
    QVERIFY(frame);
    QVERIFY(!frame->appBar()->showsMobile());
    OvenAppBarDesktop& bar = *frame->appBar()->desktop();
    QTRY_VERIFY(bar.scopeLookedUp());
    // Widths and shortened texts are final only after the layouts have settled, so everything
    // measured below depends on this step.
    settleLayouts();

    QVERIFY(screenshot::save(&bar, QStringLiteral("bar_%1_%2").arg(language).arg(width)));
    const QStringList cut = cutTexts(&bar);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
    // The title and the buttons with their icons keep their whole size.
    auto* title = bar.findChild<QLabel*>("appBarTitle");
    QCOMPARE(title->text(), lookupAppLocalizations(language)->appBarTitle());
    for (QWidget* whole :
         QList<QWidget*>{title, bar.manualButton(), bar.languageButton(), bar.userButton()}) {
        QVERIFY(whole->isVisible());
        QVERIFY2(whole->width() >= whole->sizeHint().width(), qPrintable(whole->objectName()));
    }
    // Nothing overlaps, and everything stays inside the bar.
    QList<QRect> parts;
    // Only direct children are taken, since a geometry is relative to the parent and deeper
    // widgets would not share the bar's coordinates.
    for (QWidget* child : bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            parts.append(child->geometry());
    }
    std::sort(parts.begin(), parts.end(),
              [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    for (qsizetype index = 1; index < parts.size(); ++index)
        QVERIFY2(parts[index - 1].right() < parts[index].left(),
                 qPrintable(QString::number(index)));
    QVERIFY(parts.last().right() < bar.width());

    // A shorter name is only cut when every longer one is; labels leave from the region on.
    const QList<SelectionLabel*> labels = bar.selectionLabels();
    QCOMPARE(labels.size(), 3);
    // Measures the full name in the label's own font, not the text shown, which may already be
    // shortened.
    const auto natural = [](const SelectionLabel* label) {
        return label->nameLabel()->fontMetrics().horizontalAdvance(label->text());
    };
    const auto isCut = [](const SelectionLabel* label) {
        return label->nameLabel()->text() != label->text();
    };
    for (const SelectionLabel* a : labels) {
        for (const SelectionLabel* b : labels) {
            if (a->isVisible() && b->isVisible() && natural(a) >= natural(b) && isCut(b))
                QVERIFY2(isCut(a), qPrintable(a->text() + " is whole, " + b->text() + " is cut"));
        }
    }
    // The list runs from region to store. If a label is visible, the one after it must be too, so
    // region alone may be missing, or region and chain, but never the store while the chain still
    // shows.
    for (qsizetype index = 1; index < labels.size(); ++index)
        QVERIFY(!labels[index - 1]->isVisible() || labels[index]->isVisible());
    // From 1600 on there is room for everything, so the rows 1600 and 1920 must show all three
    // names in full.
    if (width >= 1600) {
        for (const SelectionLabel* label : labels)
            QVERIFY(label->isVisible() && !isCut(label));
    }
}

void TestOvenFrameBar::hostileScopeNameIsCut() {
    QJsonArray stores = backend().collection("Stores");
    QJsonObject first = stores.at(0).toObject();
    // As long as a text is kept.
    const QString endless(record_bounds::longestText, QChar('W'));
    first.insert("name", endless);
    stores.replace(0, first);
    // The long name has to be in the backend before the organisation is loaded, because the labels
    // are filled from the loaded lists.
    backend().setCollection("Stores", stores);
    QVERIFY(world()
                .database()
                .putAppData({.selectedRegionId = 1,
                             .selectedRetailChainId = 1,
                             .selectedStoreId = first.value("id").toInteger()})
                .ok());
    logInDemo("admin");
    loadOrganisation();
    OvenPage* frame = openFrame("home");
    QVERIFY(frame);
    OvenAppBarDesktop& bar = *frame->appBar()->desktop();
    QTRY_VERIFY(bar.scopeLookedUp());
    settleLayouts();
    const SelectionLabel* store = bar.selectionLabels().last();
    // The label still holds the full name; only the inner name label shows a shortened one ending
    // in an ellipsis.
    QCOMPARE(store->text(), endless);
    QVERIFY(store->isVisible());
    QVERIFY(store->nameLabel()->text().endsWith(QChar(0x2026)));
    // The tooltip is bounded as well, so a name of the maximum length cannot fill the screen with
    // it.
    QVERIFY(store->nameLabel()->toolTip().size() < 300);
    QVERIFY(store->geometry().right() < bar.deviceDropdown()->geometry().left());
    // The store name ends in an ellipsis here and the list must still be empty, so properly
    // shortened names do not count as cut.
    const QStringList cut = cutTexts(&bar);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(" | ")));
}

void TestOvenFrameBar::pictures_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
}

// The drawer, both bars and the home page's tiles and menu as the user sees them.
void TestOvenFrameBar::pictures() {
    QFETCH(QString, language);
    QVERIFY(
        world()
            .database()
            .putAppData({.selectedRegionId = 1, .selectedRetailChainId = 1, .selectedStoreId = 1})
            .ok());
    logInDemo("admin");
    loadOrganisation();
    loadOvensOfStore(1);
    m_scope->appCubit()->change(language);
    // Puts the language into the file name, such as frame_desktop_home_de, so that the two rows do
    // not overwrite each other's pictures.
    const auto picture = [&language](const char* name) {
        return QStringLiteral("frame_%1_%2").arg(QLatin1String(name), language);
    };
    OvenPage* frame = openFrame("stores");
    QVERIFY(frame);
    waitForReport("stores");
    OvenAppBarDesktop& bar = *frame->appBar()->desktop();
    QTRY_VERIFY(bar.scopeLookedUp());
    QCOMPARE(bar.selectionLabels().size(), 3);
    // The picture is taken only once the report has arrived and the child page is shown, or it
    // could catch a page still loading.
    QTRY_VERIFY(childShown(*frame));
    QCOMPARE(frame->drawer()->width(), AppNavigationDrawer::collapsedWidth);
    QVERIFY(savePicture(*frame, picture("desktop_collapsed")));

    QTest::mouseClick(frame->drawer()->toggleButton(), Qt::LeftButton);
    QVERIFY(frame->drawer()->isExpanded());
    // The expanded flag is set right after the click, but the width is polled until it reaches its
    // final value, so the picture does not show a half-open drawer.
    QTRY_COMPARE(frame->drawer()->width(), AppNavigationDrawer::expandedWidth);
    QVERIFY(drawerButton(*frame->drawer(), "stores")->isExpanded());
    QVERIFY(savePicture(*frame, picture("desktop_expanded")));
    frame->goToChild("home");
    waitForReport("home");
    QTRY_VERIFY(childShown(*frame));
    QVERIFY(savePicture(*frame, picture("desktop_home")));
    // Brings the drawer back to its collapsed width before the frame shrinks, so the mobile
    // pictures start from the same state as the first one.
    QTest::mouseClick(frame->drawer()->toggleButton(), Qt::LeftButton);
    QTRY_COMPARE(frame->drawer()->width(), AppNavigationDrawer::collapsedWidth);

    frame->resize(400, 800);
    QTRY_VERIFY(frame->appBar()->showsMobile());
    frame->goToChild("home");
    waitForReport("home");
    QTRY_VERIFY(childShown(*frame));
    QVERIFY(savePicture(*frame, picture("mobile_home")));
    frame->goToChild("recipes");
    waitForReport("recipes");
    QTRY_VERIFY(childShown(*frame));
    QVERIFY(savePicture(*frame, picture("mobile_recipes")));
}
