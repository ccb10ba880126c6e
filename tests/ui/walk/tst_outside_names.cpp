/*
 * Puts a marked ending of control characters behind the names in the fake back-end's data, walks
 * the application as an administrator and collects each shown text that still holds such a
 * character. The collections are rewritten before the application starts, so what it loads from
 * them carries the ending. Each stop first waits for the mark to appear, which proves that a name
 * is on screen, and then scans the visible windows. Findings gather in a list that is judged only
 * at the end, so one run can report faults from several pages.
 */
#include "admin_page_driver.h"
#include "app_walk.h"
#include "core/app/app_scope.h"
#include "core/features/category/cubit/category_cubit.h"
#include "core/features/menu_transfer/cubit/menu_transfer_cubit.h"
#include "core/features/recipes/cubit/recipe_cubit.h"
#include "core/features/regions/cubit/regions_cubit.h"
#include "fake_backend.h"
#include "screenshot.h"
#include "ui/app/app_router.h"
#include "ui/app/kmv_application.h"
#include "ui/app/view/app.h"
#include "ui/features/oven/view/oven_page.h"
#include "ui/features/oven/view/widgets/oven_app_bar.h"
#include "ui/shared/admin/admin_page.h"
#include "ui/shared/dialogs/sign_confirm_delete_dialog.h"
#include "ui/shared/navigation/route_stack.h"
#include "ui/shared/widgets/atoms/elided_label.h"
#include "ui/shared/widgets/atoms/line_clamp_label.h"
#include "ui/shared/widgets/atoms/outlined_error_button.h"
#include "ui/shared/widgets/molecules/text_input.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// After each name from the back-end: a visible mark to find it by, a right-to-left override,
// a terminal's escape code and a bell.
const QString hostileEnding = QString::fromUtf8("~\u202E\x1b[7m\x07");
// The JSON keys whose string values get the ending. Other strings stay as they are, so values such
// as identifiers still match between collections.
const QSet<QString> namingKeys{"name",     "version", "storeName",       "retailChainName",
                               "location", "city",    "ovenDescription", "address"};

// Returns a changed copy, going down through arrays and objects. For example {"name": "A", "id":
// 1} keeps its id, while its name becomes "A" followed by the ending.
QJsonValue withHostileNames(const QJsonValue& value) {
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue& element : value.toArray())
            array.append(withHostileNames(element));
        return array;
    }
    if (!value.isObject())
        return value;
    QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // A naming key that holds an object or array falls to the other branch, so names nested
        // below it are still reached.
        if (namingKeys.contains(it.key()) && it.value().isString())
            *it = it.value().toString() + hostileEnding;
        else
            *it = withHostileNames(*it);
    }
    return object;
}

// True for C0 controls except the line feed, for DEL and the C1 controls, for bidirectional
// embeddings, overrides and isolates, and for the line and paragraph separators. A tab counts as a
// control; the mark "~" does not. Of the ending, U+202E, 0x1b and 0x07 are caught, while "[7m" is
// plain text.
bool isControl(char16_t c) {
    return (c < 0x20 && c != u'\n') || (c >= 0x7f && c <= 0x9f) || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

// A shown text and where it is shown.
struct ShownText {
    QString where;
    QString text;
};

QString describe(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()) + QLatin1Char(' ') +
           object->objectName();
}

// Reads the model instead of the painted rows, so entries scrolled out of view are included too. A
// role without data gives an empty text, which holds no control and does no harm.
void addModelTexts(const QAbstractItemView& view, const QModelIndex& parent,
                   QList<ShownText>& texts) {
    const QAbstractItemModel& model = *view.model();
    for (int row = 0; row < model.rowCount(parent); ++row) {
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QModelIndex index = model.index(row, column, parent);
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                texts.append({describe(&view), index.data(role).toString()});
            // Children are looked up under the first column only, as Qt's tree models keep them
            // there; going down from each column could list them twice. The recursion ends at an
            // index without rows or columns.
            if (column == 0)
                addModelTexts(view, index, texts);
        }
    }
}

// What the user reads in a window: labels, buttons, drop-down entries, the rows of lists and
// tables, tool tips and titles. Text fields are left out: they offer the stored text for
// editing.
QList<ShownText> textsOf(const QWidget* window) {
    QList<ShownText> texts{{describe(window), window->windowTitle()}};
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Pages hidden in a stack are skipped here, so a page's texts count only while it is the
        // one shown.
        if (!widget->isVisible() || qobject_cast<const QLineEdit*>(widget))
            continue;
        const QString where = describe(widget);
        texts.append({where, widget->toolTip()});
        texts.append({where, widget->accessibleName()});
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.append({where, label->text()});
        if (const auto* label = qobject_cast<const ElidedLabel*>(widget))
            texts.append({where, label->text()});
        if (const auto* label = qobject_cast<const LineClampLabel*>(widget))
            texts.append({where, label->text()});
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.append({where, button->text()});
        if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            // The entries are read from the box itself, so the drop-down need not be open.
            for (int index = 0; index < box->count(); ++index)
                texts.append({where, box->itemText(index)});
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
            view && view->model())
            addModelTexts(*view, view->rootIndex(), texts);
    }
    return texts;
}

// Dialogs and other separate windows are top-level widgets of their own, so a scan of the main
// window alone could miss them.
QList<ShownText> shownTexts() {
    QList<ShownText> texts;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            texts << textsOf(window);
    }
    return texts;
}

// The mark is an ordinary character that is expected to survive the replacing of controls, so it
// tells when a name has arrived, whether or not its controls were replaced.
bool showsAName(const QWidget* content) {
    const QList<ShownText> texts = textsOf(content);
    return std::any_of(texts.cbegin(), texts.cend(), [](const ShownText& shown) {
        return shown.text.contains(QLatin1Char('~'));
    });
}

} // namespace

// Names, versions and addresses from the back-end carry controls and direction overrides as
// a hostile or broken back-end sends them. Every page, list and message shows them with
// those replaced, while the holders keep the names as they came.
class TestOutsideNames : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyShownNameIsWithoutItsControls();

private:
    void check(const QString& where, const QWidget* content);
    void visit(OvenPage* frame, const QString& child);
    void lookIntoTheOvenPreview(OvenPage* frame, MenuTransferCubit& history);
    void lookIntoTheRegionsDialogs(OvenPage* frame);
    void lookIntoTheDialog(OvenPage* frame, const QString& objectName, const QString& where);

    std::unique_ptr<AppWalk> m_walk;
    App* m_root = nullptr;
    // Faults found so far, each with the place where it was seen; the test passes only if this
    // stays empty.
    QStringList m_problems;
    // Faults already reported, kept without the place, so that a text in the bar or drawer is not
    // listed again for each page.
    QSet<QString> m_seen;
};

// Changes the data before the test calls start(), so the first requests are already answered with
// the altered names.
void TestOutsideNames::init() {
    m_walk = std::make_unique<AppWalk>();
    m_problems.clear();
    m_seen.clear();
    FakeBackend& backend = m_walk->backend();
    for (const char* resource :
         {"Region", "RetailChain", "Stores", "UserRoles", "Ovens", "Recipes", "RecipesHierarchy",
          "RecipeListHistory", "RecipeListHistoryMenus", "EventsExport"})
        backend.setCollection(resource, withHostileNames(backend.collection(resource)).toArray());
}

void TestOutsideNames::cleanup() {
    m_walk.reset();
}

// Once content shows a name of the back-end, every window is looked at.
void TestOutsideNames::check(const QString& where, const QWidget* content) {
    // Without this wait a page still loading would pass for lack of any text. A timeout is noted
    // as a fault and the walk goes on, so an empty page cannot count as a success.
    if (!QTest::qWaitFor([content] { return showsAName(content); }, 5000)) {
        m_problems << where + ": no name of the back-end shown";
        return;
    }
    for (const auto& [widget, text] : shownTexts()) {
        // An empty text never matches, so missing tool tips and titles need no filter of their
        // own.
        if (std::any_of(text.cbegin(), text.cend(),
                        [](QChar c) { return isControl(c.unicode()); })) {
            // Each text of a widget once, on the page where it is first seen.
            const QString problem = widget + QStringLiteral(": ") +
                                    QString::fromLatin1(text.toUtf8().toPercentEncoding(" ~"));
            // Percent encoding makes the invisible characters readable in the log: the ending
            // appears as ~%E2%80%AE%1B%5B7m%07.
            if (!m_seen.contains(problem))
                m_problems << where + QStringLiteral(", ") + problem;
            m_seen.insert(problem);
        }
    }
}

// The QTRY and QVERIFY macros return from this method only; the caller goes on to its next step,
// though the test is already marked as failed.
void TestOutsideNames::visit(OvenPage* frame, const QString& child) {
    frame->goToChild(child);
    QTRY_COMPARE(frame->path(), child);
    check(child, frame->childStack());
    // Once the page has faded in, as the user sees it.
    QTRY_VERIFY(!frame->childStack()->currentPage()->graphicsEffect());
    QVERIFY(screenshot::save(m_root, "outside_names_" + child));
}

// Needs the hierarchy loaded and a root with at least one child, as first() must not be called on
// an empty list. Choosing the node comes before the wait for the button to be enabled.
void TestOutsideNames::lookIntoTheOvenPreview(OvenPage* frame, MenuTransferCubit& history) {
    history.selectHierarchyNode(history.state().hierarchyRoot->children.first());
    auto* open = frame->findChild<QPushButton*>("ovenPreviewButton");
    QTRY_VERIFY(open->isEnabled());
    QTest::mouseClick(open, Qt::LeftButton);
    lookIntoTheDialog(frame, "OvenPreviewDialog", "the oven preview of a revision");
}

// The dialog of that name, once shown, is looked at and closed.
void TestOutsideNames::lookIntoTheDialog(OvenPage* frame, const QString& objectName,
                                         const QString& where) {
    QWidget* dialog = nullptr;
    // The lookup is repeated on each poll, as the dialog may not exist yet when the wait begins.
    QTRY_VERIFY((dialog = frame->findChild<QWidget*>(objectName)) && dialog->isVisible());
    check(where, dialog);
    qobject_cast<QDialog*>(dialog)->reject();
    // Waits until the dialog is gone, so that a later lookup or scan does not meet the old one.
    QTRY_VERIFY(!frame->findChild<QWidget*>(objectName));
}

// Expects the regions page to be the current one and its table to have at least two rows, as it
// works on the row with index 1.
void TestOutsideNames::lookIntoTheRegionsDialogs(OvenPage* frame) {
    auto* page = frame->findChild<AdminPage*>();
    QVERIFY(page);
    AdminPageDriver::tapRow(page, 1, 1);
    lookIntoTheDialog(frame, "ViewAddressDialog", "the address of a region");

    QVERIFY(AdminPageDriver::unlock(page));
    AdminPageDriver::tapRow(page, 1);
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    SignConfirmDeleteDialog* confirm = nullptr;
    QTRY_VERIFY((confirm = frame->findChild<SignConfirmDeleteDialog*>()) && confirm->isVisible());
    check("the confirmation of a delete", confirm);
    QVERIFY(screenshot::save(confirm, "outside_names_delete_confirmation"));
    // The name to type is the stored one.
    const QString stored = m_root->scope().regionsCubit()->state().regions.at(1).name;
    // Proves that the holder still has the raw name, so the typed text below really contains the
    // controls.
    QVERIFY(stored.endsWith(hostileEnding));
    confirm->nameInput()->lineEdit()->setText(stored);
    QVERIFY(confirm->deleteButton()->isEnabled());
    // Rejecting leaves the delete unconfirmed; the enabled button was all that had to be shown.
    confirm->reject();
}

void TestOutsideNames::everyShownNameIsWithoutItsControls() {
    m_root = m_walk->start();
    QVERIFY(m_root);
    m_root->resize(1280, 800);
    QTRY_COMPARE_WITH_TIMEOUT(m_root->router().currentPath(), QString("/login"), 5000);
    AppWalk::logIn(m_root, "admin");
    // Each form is checked before its choice is made, as going on leads to the next step.
    for (const char* step : {"selectRegionForm", "selectChainForm", "selectStoreForm"}) {
        QWidget* form = nullptr;
        QTRY_VERIFY((form = m_root->findChild<QWidget*>(step)));
        check(step, form);
        AppWalk::chooseFirstAndGoOn(m_root, step);
    }
    QTRY_COMPARE_WITH_TIMEOUT(m_root->router().currentPath(), QString("/oven/home"), 5000);
    auto* frame = m_root->findChild<OvenPage*>();
    QVERIFY(frame);
    check("home", frame->appBar());

    AppScope& scope = m_root->scope();
    // Waiting for the answer here means the recipe list is filled before its first entry is read
    // and selected.
    QCoro::waitFor(scope.recipeCubit()->getRecipes());
    const QList<Recipe> recipes = scope.recipeCubit()->state().recipes.value_or(QList<Recipe>());
    QVERIFY(!recipes.isEmpty());
    // The holder keeps the names as they came; only what is shown differs.
    QVERIFY(recipes.first().name.endsWith(hostileEnding));
    scope.recipeCubit()->selectRecipe(recipes.first().deviceUuid);
    visit(frame, "recipes");
    QCoro::waitFor(scope.categoryCubit()->downloadRecipe());
    visit(frame, "recipe_category");
    MenuTransferCubit* history = scope.menuTransferCubit();
    QCoro::waitFor(history->getHistory());
    QVERIFY(!history->state().recipeHistories.value_or(QList<RecipeHistory>()).isEmpty());
    // The hierarchy is fetched after a revision is chosen, and the page is visited once its root
    // is there, so that list and tree both have content.
    history->selectRecipeHistory(history->state().recipeHistories->first());
    QCoro::waitFor(history->getHierarchy());
    QVERIFY(history->state().hierarchyRoot);
    visit(frame, "menu_transfer");
    lookIntoTheOvenPreview(frame, *history);
    // The regions page comes last because the dialogs looked at next are opened from it.
    for (const QString child :
         {"retail_chains", "stores", "users", "system_settings", "user_options", "regions"})
        visit(frame, child);
    lookIntoTheRegionsDialogs(frame);
    // Judged after the whole walk, so the message lists the collected faults together, one to a
    // line.
    QVERIFY2(m_problems.isEmpty(), qPrintable(m_problems.join('\n')));
}

// A main of its own creates the application's own class, where Qt's QTEST_MAIN would create a
// plain QApplication.
int main(int argc, char** argv) {
    KmvApplication application(argc, argv);
    TestOutsideNames test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_outside_names.moc"
