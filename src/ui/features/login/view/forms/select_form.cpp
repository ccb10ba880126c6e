/*
 * Runs a login step in which one entry of a list is chosen. The constructor builds four pages
 * once, without texts, and stacks them; render() then fills in texts, entries and button states
 * and brings the page picked by variant() to the front. Changes of the login state, the list
 * holder, the layout mode, the language or the choice lead back to render(), so no other path has
 * to keep the widgets in step. Next, Back and log-out run as coroutines that check whether the
 * form still exists after waiting.
 */
#include "ui/features/login/view/forms/select_form.h"

#include "core/app/app_scope.h"
#include "core/features/auth/cubit/auth_cubit.h"
#include "ui/shared/build_context_extensions/layout_mode_watcher.h"
#include "ui/shared/build_context_extensions/localizations_getter.h"
#include "ui/shared/build_context_extensions/theme_getter.h"
#include "ui/shared/dialogs/stored_login_notice.h"
#include "ui/shared/navigation/navigator.h"
#include "ui/shared/styles/app_icons.h"
#include "ui/shared/widgets/atoms/dropdown_input.h"
#include "ui/shared/widgets/atoms/filled_button.h"
#include "ui/shared/widgets/atoms/progress_indicator.h"
#include "ui/shared/widgets/molecules/form_control.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
constexpr int gap = 16;
constexpr int listButtonsGap = 80;
constexpr int smallIcon = 16;

// A page whose content sits in the vertical middle.
QVBoxLayout* centredColumn(QWidget* page) {
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Only the stretch above the content is added here. The caller has to end the column with a
    // second addStretch(), or the content sinks to the bottom instead of staying in the middle.
    column->addStretch();
    return column;
}

// Works like centredColumn, but sideways: the caller adds its buttons and then the closing stretch
// that centres them.
QHBoxLayout* centredRow(QVBoxLayout* column) {
    auto* row = new QHBoxLayout;
    row->setSpacing(gap);
    row->addStretch();
    column->addLayout(row);
    return row;
}

QLabel* wrappedLabel(const QString& objectName, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    return label;
}

QLabel* headline(const QString& objectName, QWidget* parent) {
    QLabel* label = wrappedLabel(objectName, parent);
    label->setFont(ThemeGetter::font(parent, ThemeGetter::textTheme(parent).headlineLarge));
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QIcon outlinedIcon(AppIcons::Glyph glyph, const QWidget* context) {
    return AppIcons::icon(glyph, ThemeGetter::colorScheme(context).primary, smallIcon);
}

// Turns the entries into the generic items the drop-down holds. The keys "id" and "name" must
// match those read by the two lambdas in buildList(): an entry with id 7 and name "North" becomes
// a map from which they get 7 and "North" back.
QVariantList dropdownItems(const QList<SelectFormEntry>& entries) {
    QVariantList items;
    for (const SelectFormEntry& entry : entries)
        items.append(
            QVariantMap{{QStringLiteral("id"), entry.id}, {QStringLiteral("name"), entry.name}});
    return items;
}
} // namespace

SelectForm::SelectForm(AppScope& scope, Navigator& navigator, SelectFormConfig config,
                       NextHandler onNext, BackHandler onBack, QWidget* parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_navigator(navigator)
    , m_config(std::move(config))
    , m_onNext(std::move(onNext))
    , m_onBack(std::move(onBack))
    , m_layoutMode(new LayoutModeWatcher(this))
    , m_variants(new QStackedLayout(this)) {
    setObjectName(m_config.objectName);
    // The enum value is the index into m_pages, which has four places for the values 0 to 3. A
    // further variant needs a larger array and a page of its own, since render() looks the page up
    // by the same cast.
    m_pages[static_cast<int>(Variant::NoPermission)] = buildNoPermission();
    m_pages[static_cast<int>(Variant::Loading)] = buildLoading();
    m_pages[static_cast<int>(Variant::Empty)] = buildEmpty();
    m_pages[static_cast<int>(Variant::List)] = buildList();
    for (QWidget* page : m_pages)
        m_variants->addWidget(page);

    connect(m_scope.authCubit(), &CubitBase::stateChanged, this, &SelectForm::render);
    if (m_config.listHolder)
        connect(m_config.listHolder, &CubitBase::stateChanged, this, &SelectForm::render);
    connect(m_layoutMode, &LayoutModeWatcher::layoutModeChanged, this, &SelectForm::render);
    // Has to come after the four builders, because render() writes to the labels and buttons they
    // create.
    render();
}

// The builders leave their texts empty on purpose of render(), which sets them in the current
// language.
QWidget* SelectForm::buildNoPermission() {
    auto* page = new QWidget(this);
    QVBoxLayout* column = centredColumn(page);
    m_notAssigned = wrappedLabel(QStringLiteral("notAssignedText"), page);
    m_notAssigned->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_notAssigned);
    column->addSpacing(gap);
    m_logout = new QPushButton(page);
    m_logout->setObjectName(QStringLiteral("logoutButton"));
    m_logout->setIcon(outlinedIcon(AppIcons::Glyph::ChevronLeft, this));
    connect(m_logout, &QPushButton::clicked, this, [this] { logOut(); });
    column->addWidget(m_logout, 0, Qt::AlignHCenter);
    column->addStretch();
    return page;
}

QWidget* SelectForm::buildLoading() {
    auto* page = new QWidget(this);
    QVBoxLayout* column = centredColumn(page);
    m_loadingTitle = headline(QStringLiteral("loadingTitle"), page);
    column->addWidget(m_loadingTitle);
    column->addSpacing(gap);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    m_loadingText = wrappedLabel(QStringLiteral("loadingText"), page);
    row->addWidget(m_loadingText);
    row->addWidget(new ProgressIndicator(smallIcon, page));
    row->addStretch();
    column->addLayout(row);
    column->addStretch();
    return page;
}

// Has its own Back button beside the one of the list page, since a widget can sit on only one page
// of the stack.
QWidget* SelectForm::buildEmpty() {
    auto* page = new QWidget(this);
    QVBoxLayout* column = centredColumn(page);
    m_emptyText = wrappedLabel(QStringLiteral("emptyText"), page);
    m_emptyText->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_emptyText);
    column->addSpacing(gap);
    QHBoxLayout* row = centredRow(column);
    m_emptyBack = backButton(page);
    // Replaces the name given by backButton(), so that the two Back buttons can be told apart by
    // object name.
    m_emptyBack->setObjectName(QStringLiteral("emptyBackButton"));
    row->addWidget(m_emptyBack);
    m_create = new QPushButton(page);
    m_create->setObjectName(QStringLiteral("createButton"));
    m_create->setIcon(outlinedIcon(AppIcons::Glyph::AddCircle, this));
    connect(m_create, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so the handler is checked even though render()
        // hides the button without one.
        if (m_onCreate)
            m_onCreate();
    });
    row->addWidget(m_create);
    row->addStretch();
    column->addStretch();
    return page;
}

QWidget* SelectForm::buildList() {
    auto* page = new QWidget(this);
    QVBoxLayout* column = centredColumn(page);
    m_listTitle = headline(QStringLiteral("selectTitle"), page);
    column->addWidget(m_listTitle);
    column->addSpacing(gap);
    // Starts with no items and no selection; showEntries() fills it once the holder has entries.
    m_dropdown = new DropdownInput(
        {}, std::nullopt,
        [](const QVariant& item, int) -> std::optional<qint64> {
            return item.toMap().value(QStringLiteral("id")).toLongLong();
        },
        [](const QVariant& item) { return item.toMap().value(QStringLiteral("name")).toString(); });
    m_dropdown->setObjectName(QStringLiteral("selectDropdown"));
    connect(m_dropdown, &DropdownInput::changed, this, &SelectForm::choose);
    m_dropdownControl = new FormControl(QString(), m_dropdown, page);
    column->addWidget(m_dropdownControl);
    column->addSpacing(listButtonsGap);
    QHBoxLayout* row = centredRow(column);
    m_back = backButton(page);
    row->addWidget(m_back);
    m_next = new FilledButton(QString(), page);
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_next->setIcon(AppIcons::icon(AppIcons::Glyph::ChevronRight,
                                   ThemeGetter::colorScheme(this).surface, smallIcon));
    // The chevron follows the label.
    m_next->setLayoutDirection(Qt::RightToLeft);
    connect(m_next, &QPushButton::clicked, this, [this] {
        // Without a choice there is no id to pass on, and while m_advancing is set a second press
        // must not start the handler again. render() disables the button under the same two
        // conditions.
        if (m_chosenId && !m_advancing)
            advance(*m_chosenId);
    });
    row->addWidget(m_next);
    row->addStretch();
    column->addStretch();
    return page;
}

QPushButton* SelectForm::backButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("backButton"));
    button->setIcon(outlinedIcon(AppIcons::Glyph::ChevronLeft, this));
    connect(button, &QPushButton::clicked, this, [this] { goBack(); });
    return button;
}

// Checks in order of precedence, and the first match wins. With the permission held, a list that
// is loading while it still has 3 entries gives Loading, not List; only after loading has ended
// does the number of entries decide between Empty and List.
SelectForm::Variant SelectForm::variant() const {
    if (!m_scope.authCubit()->state().verifyPermission(m_config.permission))
        return Variant::NoPermission;
    const SelectFormList list = m_config.readList();
    if (list.isLoading)
        return Variant::Loading;
    return list.entries.isEmpty() ? Variant::Empty : Variant::List;
}

// Renders again because the visibility of the create button depends on whether a handler is set;
// an empty function hides it.
void SelectForm::setCreateHandler(std::function<void()> onCreate) {
    m_onCreate = std::move(onCreate);
    render();
}

void SelectForm::changeEvent(QEvent* event) {
    // Qt sends this event when the translations change; rendering again replaces the texts without
    // rebuilding the pages. The base class still gets the event.
    if (event->type() == QEvent::LanguageChange)
        render();
    QWidget::changeEvent(event);
}

// Refreshes all four pages, including the hidden ones, so that a page is up to date when it comes
// to the front. It takes its input from the configuration, the cubits and the members, and can be
// called again at any time after construction.
void SelectForm::render() {
    const AppLocalizations& texts = LocalizationsGetter::of(this);
    m_notAssigned->setText(m_config.notAssigned(texts));
    m_logout->setText(texts.logout());
    m_loadingTitle->setText(m_config.title(texts));
    m_loadingText->setText(m_config.loading(texts));
    m_emptyText->setText(m_config.empty(texts));
    m_emptyBack->setText(m_config.emptyBack(texts));
    m_create->setText(m_config.create(texts));
    // Creating an entry is offered only outside the mobile layout, and only with a handler.
    m_create->setVisible(m_onCreate && !m_layoutMode->isMobile());
    m_listTitle->setText(m_config.title(texts));
    m_dropdownControl->setLabel(m_config.dropdownLabel(texts));
    m_back->setText(texts.back());
    m_next->setText(texts.next());
    showEntries(m_config.readList().entries);
    m_next->setEnabled(m_chosenId.has_value() && !m_advancing);
    m_variants->setCurrentWidget(m_pages[static_cast<int>(variant())]);
}

// Passes the choice along in both cases, so the drop-down shows m_chosenId after a refill as well
// as after a plain state change. Entries are compared by id and name, in order: a renamed or moved
// entry also counts as a change.
void SelectForm::showEntries(const QList<SelectFormEntry>& entries) {
    // Refilling an unchanged list would close an open drop-down on every state change.
    if (entries != m_shownEntries) {
        m_shownEntries = entries;
        m_dropdown->setItems(dropdownItems(entries), m_chosenId);
        return;
    }
    m_dropdown->setSelectedValue(m_chosenId);
}

// Reached from the drop-down's changed signal. An empty id is a valid value and leaves Next
// disabled.
void SelectForm::choose(std::optional<qint64> id) {
    m_chosenId = id;
    render();
}

// Holds Next from the press until the handler's task has finished. The id comes by value, so the
// coroutine keeps its own copy while it waits.
QCoro::Task<> SelectForm::advance(qint64 id) {
    QPointer<SelectForm> self(this);
    m_advancing = true;
    // Shows the held state before waiting starts; without this call Next would still look enabled
    // while the handler runs.
    render();
    co_await m_onNext(id);
    // The handler may have moved on to another step, which takes this one away.
    if (!self)
        co_return;
    m_advancing = false;
    render();
}

// Logs out first where the configuration asks for it, and otherwise calls the Back handler at
// once.
QCoro::Task<> SelectForm::goBack() {
    QPointer<SelectForm> self(this);
    if (m_config.backLogsOut) {
        const bool forgotten = co_await m_scope.authCubit()->logout();
        // The form can be destroyed during the wait. The QPointer is then null, and touching
        // m_onBack or other members would be undefined behaviour.
        if (!self)
            co_return;
        // Comes before m_onBack(), because that handler may take away the form which the notice is
        // given here.
        StoredLoginNotice::showUnlessForgotten(this, forgotten);
    }
    m_onBack();
}

QCoro::Task<> SelectForm::logOut() {
    QPointer<SelectForm> self(this);
    // The window is remembered before the wait and outlives a page that replaceAll() removes, so
    // the notice is given the window and not this form. As a QPointer it turns null if the window
    // itself is destroyed.
    const QPointer<QWidget> window(this->window());
    Navigator& navigator = m_navigator;
    const bool forgotten = co_await m_scope.authCubit()->logout();
    // The whole stack goes: no older login page, with what was typed there, stays below.
    if (!self)
        co_return;
    navigator.replaceAll(QStringLiteral("/login"));
    StoredLoginNotice::showUnlessForgotten(window, forgotten);
}
