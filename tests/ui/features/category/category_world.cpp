/*
 * Builds a whole menu editor for one test: fake back-end, app scope with the admin logged in,
 * router, and the page in a shown window. The constructor stops at the first step that fails and
 * leaves a text in the problem, which a test checks before it uses anything else, as later members
 * may still be null. The accessors lead to the widgets of the layout on show, so the same test
 * code serves desktop and mobile sizes. The remaining helpers act through the cubit or send mouse
 * and drag events to a list's viewport.
 */
#include "category_world.h"

#include "core/features/auth/cubit/auth_cubit.h"
#include "core/features/category/cubit/category_cubit.h"
#include "ui/features/category/view/category_content.h"
#include "ui/features/category/view/category_page.h"
#include "ui/features/category/view/category_page_desktop_layout.h"
#include "ui/features/category/view/category_page_mobile_layout.h"
#include "ui/features/category/view/category_view.h"
#include "ui/features/category/view/widgets/category_list_screen.h"
#include "ui/features/category/view/widgets/hierarchy_list_model.h"
#include "ui/features/category/view/widgets/hierarchy_list_view.h"
#include "ui/features/category/view/widgets/recipe_reference_list_screen.h"

#include <QCoro/QCoroTask>
#include <QDragEnterEvent>
#include <QVBoxLayout>

CategoryWorld::CategoryWorld(QSize size)
    : m_fixture(std::make_unique<BackendFixture>()) {
    // The default locale is shared by the whole process. It is set before the page is built, so
    // the texts start in English; a test that wants another language sets it after this
    // constructor.
    QLocale::setDefault(QLocale(QLocale::English));
    if (!m_fixture->problem().isEmpty()) {
        m_problem = m_fixture->problem();
        return;
    }
    m_scope = std::make_unique<AppScope>();
    m_router = std::make_unique<AppRouter>(*m_scope);
    // Waits in a nested event loop until the login coroutine has finished.
    if (!QCoro::waitFor(m_scope->authCubit()->login("admin", "admin"))) {
        m_problem = QStringLiteral("the admin could not log in");
        return;
    }
    m_window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    // Built by the route table, with the pieces it hands in.
    m_page = qobject_cast<CategoryPage*>(m_router->createPage(QStringLiteral("CategoryRoute")));
    // The window owns the page from here on and deletes it; m_page only points to it.
    m_page->setParent(m_window.get());
    layout->addWidget(m_page);
    m_window->resize(size);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        m_problem = QStringLiteral("the window was not shown");
}

// Takes things down in the reverse order of their creation: the page goes with the window while
// the router and scope still exist, and the back-end goes last.
CategoryWorld::~CategoryWorld() {
    m_window.reset();
    m_router.reset();
    m_scope.reset();
    m_fixture.reset();
}

CategoryCubit& CategoryWorld::cubit() {
    return *m_scope->categoryCubit();
}

bool CategoryWorld::isMobile() const {
    return m_page->view()->isMobileLayout();
}

CategoryPageFooter* CategoryWorld::footer() const {
    return isMobile() ? m_page->view()->mobileLayout()->footer()
                      : m_page->view()->desktopLayout()->footer();
}

CategoryListScreen* CategoryWorld::workingScreen() const {
    return isMobile() ? m_page->view()->mobileLayout()->categoryList()
                      : m_page->view()->desktopLayout()->content()->categoryList();
}

RecipeReferenceListScreen* CategoryWorld::referenceScreen() const {
    return isMobile() ? m_page->view()->mobileLayout()->referenceList()
                      : m_page->view()->desktopLayout()->content()->referenceList();
}

HierarchyListView* CategoryWorld::workingList() const {
    return workingScreen()->list();
}

HierarchyListView* CategoryWorld::referenceList() const {
    return referenceScreen()->list();
}

// Blocks until the download has ended. Success is read from the reference list, so a downloaded
// menu without rows also gives false.
bool CategoryWorld::download() {
    QCoro::waitFor(cubit().downloadRecipe());
    return !cubit().state().resources.items.isEmpty();
}

// Toggles only when locked, so a second call does not lock the editor again.
void CategoryWorld::unlock() {
    if (!cubit().state().isEditingEnabled)
        cubit().toggleEditing();
}

void CategoryWorld::useReference() {
    cubit().useReferenceRecipe();
}

int CategoryWorld::positionOf(const HierarchyListView* list, const QString& name) {
    const QList<MenuRow>& rows = list->hierarchyModel()->shownRows();
    for (qsizetype position = 0; position < rows.size(); ++position) {
        if (rows.at(position).item->name == name)
            return int(position);
    }
    return -1;
}

std::optional<MenuRow> CategoryWorld::rowAt(const HierarchyListView* list, int position) {
    return list->hierarchyModel()->rowAt(position);
}

// Scrolls first, because a row outside the viewport could not be clicked. A failed check returns
// from this helper alone, and the calling test runs on with the failure recorded.
void CategoryWorld::tap(HierarchyListView* list, int position, HierarchyItemDelegate::Part part) {
    list->scrollTo(list->model()->index(position, 0));
    const QRect area = list->partRect(position, part);
    QVERIFY2(!area.isEmpty(), "the row has no such part");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, area.center());
}

// sendEvent delivers before it returns, so the events can live on the stack, and the mime data
// stays with the caller.
void dragOver(HierarchyListView* list, QMimeData* data, const QPoint& point, bool drop) {
    QDragEnterEvent enter(point, Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &enter);
    QDragMoveEvent move(point, Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &move);
    if (!drop)
        return;
    QDropEvent dropped(QPointF(point), Qt::CopyAction, data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(list->viewport(), &dropped);
}
