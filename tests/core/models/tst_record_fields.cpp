/*
 * Guards the field lists of the data records in two ways. First, the members of each record are
 * counted at compile time and compared with the length of its list. Second, a sample with every
 * listed field set is written to JSON text, read back and compared field by field, which shows
 * fields that the reader drops. Both are templates over the record type, so a record is covered by
 * adding a row to the table.
 */
#include "core/data/mixins/image_properties.h"
#include "core/data/models/authenticated_user/authenticated_user.h"
#include "core/data/models/category/hierarchy_item.h"
#include "core/data/models/category/recipe_hierarchy.h"
#include "core/data/models/category_changes/category_changes.h"
#include "core/data/models/dashboard_export/dashboard_export.h"
#include "core/data/models/hierarchy_node/hierarchy_node.h"
#include "core/data/models/oven/oven.h"
#include "core/data/models/recipe_changes/recipe_changes.h"
#include "core/data/models/recipe_hierarchy/recipe_hierarchy.h"
#include "core/data/models/recipe_history/recipe_history.h"
#include "core/data/models/region/region.h"
#include "core/data/models/retail_chain/retail_chain.h"
#include "core/data/models/store/store.h"
#include "core/data/models/user/user.h"
#include "core/data/models/user_event/user_event.h"

#include <QJsonDocument>
#include <QTest>

#include <tuple>
#include <type_traits>
#include <utility>

namespace {

// Stands in for any member in an aggregate initialiser, so that the number of initialisers a
// record accepts counts its members (and its bases, which come first). Only ever looked at by
// the compiler, never called.
struct AnyMember {
    // The compiler picks T for each place in the initialiser, so one type fits members of any
    // kind.
    template <typename T>
    operator T() const {
        return T{};
    }
};

// Expands to one AnyMember for each index, the index itself being thrown away by the comma. Inside
// the requires expression an initialiser that does not fit gives false and not a compile error.
template <typename Record, std::size_t... Index>
constexpr bool initialisableWith(std::index_sequence<Index...>) {
    return requires {
        Record{(void(Index), AnyMember{})...};
    };
}

// Tries one initialiser more at each step and stops at the first number refused. A record that
// takes 1 to 4 but not 5 gives 4.
template <typename Record, std::size_t Count = 0>
constexpr std::size_t initialiserCount() {
    if constexpr (initialisableWith<Record>(std::make_index_sequence<Count + 1>{}))
        return initialiserCount<Record, Count + 1>();
    else
        return Count;
}

// Bases take up initialisers ahead of the members and must be subtracted: one for every record,
// and one more for those derived from ImageProperties. Seven initialisers on such a record mean
// five members.
template <typename Record>
constexpr std::size_t memberCount() {
    constexpr std::size_t bases = 1 + std::is_base_of_v<ImageProperties<Record>, Record>;
    return initialiserCount<Record>() - bases;
}

template <typename Record>
constexpr std::size_t listedCount() {
    return std::tuple_size_v<decltype(Record::fields)>;
}

// Tells nested records, which have a field list to walk, from plain values such as numbers and
// texts.
template <typename T>
concept ListedRecord = requires {
    T::fields;
};

// False in general; the specialisation below turns it true for std::optional, and the list pair
// works the same way.
template <typename T>
constexpr bool isOptional = false;
template <typename T>
constexpr bool isOptional<std::optional<T>> = true;
template <typename T>
constexpr bool isList = false;
template <typename T>
constexpr bool isList<QList<T>> = true;

// Records nested deeper than this are left out, so recursive records stay finite.
constexpr int nestingLimit = 2;

// A value unlike any default: every integer and text differs, and every optional, list and
// nested record is set, down to the nesting limit.
template <typename T>
T filled(int& counter, int depth) {
    // bool counts as integral too and becomes true whatever the counter says. The number in
    // IsoDateTime lies between 1 and 999 and so is never 0. A type that fits no branch and has no
    // field list does not compile, so a new kind of field needs a branch here.
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(1000 + ++counter);
    else if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("text %1").arg(++counter);
    else if constexpr (std::is_same_v<T, QDateTime>)
        return QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + ++counter, Qt::LocalTime);
    else if constexpr (std::is_same_v<T, IsoDateTime>)
        return IsoDateTime{QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + ++counter, Qt::UTC),
                           1 + ++counter % 999, true};
    else if constexpr (isOptional<T>) {
        // The outermost record is filled at depth 0 and its fields at depth 1, so a record nested
        // there is still filled. Its own fields come at depth 2, where further records are left
        // out. Optional plain values are set at any depth.
        if (ListedRecord<typename T::value_type> && depth >= nestingLimit)
            return std::nullopt;
        return filled<typename T::value_type>(counter, depth);
    } else if constexpr (isList<T>) {
        if (ListedRecord<typename T::value_type> && depth >= nestingLimit)
            return {};
        // One element is enough to make the list differ from the empty default.
        return {filled<typename T::value_type>(counter, depth)};
    } else {
        T record{};
        // Fills the fields in list order, each through its member pointer and with the type that
        // the field itself reports. The shared counter keeps rising through nested records, which
        // is what makes the integers and texts differ.
        std::apply(
            [&](const auto&... field) {
                ((record.*field.member =
                      filled<std::remove_cvref_t<decltype(field.of(record))>>(counter, depth + 1)),
                 ...);
            },
            T::fields);
        return record;
    }
}

// The listed fields in which two records differ, in list order.
template <typename Record>
QStringList differingFields(const Record& left, const Record& right) {
    QStringList names;
    // Compares by the listed fields and not with the record's own ==, so that a failure can name
    // the fields concerned.
    std::apply(
        [&](const auto&... field) {
            ((field.of(left) == field.of(right) ? void() : names.append(field.name)), ...);
        },
        Record::fields);
    return names;
}

// The empty text when the record's reader takes back every field its writer wrote.
using FieldCheck = QString (*)();

// Gives its verdict as text and not through QCOMPARE, so that one plain function pointer for each
// record fits in the test table.
template <typename Record>
QString readerKeepsEveryField() {
    int counter = 0;
    const Record record = filled<Record>(counter, 0);
    // A field left at its default would hide a reader that skips it, since the record read back
    // would hold the same default. So the sample must differ from a fresh record in every listed
    // field.
    const QStringList unset = differingFields(record, Record{});
    if (unset.size() != int(listedCount<Record>()))
        return QStringLiteral("the sample leaves fields at their defaults");
    // Goes through the written text and Qt's parser, so the text form is tested along with the
    // writer and the reader.
    const auto reread =
        Record::fromJson(QJsonDocument::fromJson(record.toJson().toJsonText()).object());
    if (!reread)
        return QStringLiteral("read failed: ") + reread.error();
    // Names the listed fields that came back changed or not at all.
    const QStringList lost = differingFields(*reread, record);
    if (!lost.isEmpty())
        return QStringLiteral("not read back: ") + lost.join(QStringLiteral(", "));
    // By now all listed fields are equal, so a difference here comes from the record's own == or
    // from its hash.
    if (!(*reread == record) || qHash(*reread) != qHash(record))
        return QStringLiteral("equal fields but unequal records or hashes");
    return {};
}

} // namespace

// Needed for the function pointers to serve as a column of the test table.
Q_DECLARE_METATYPE(FieldCheck)

// A record lists its fields once; the writer, the text form and the hash follow that list.
// These tests catch a member that the list misses and a list entry that the reader misses.
class TestRecordFields : public QObject {
    Q_OBJECT
private slots:
    // A record is checked only if it has a row here, so a new record type needs one.
    void everyMemberIsInTheFieldList_data() {
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("listed");
        addCountRow<Recipe>("Recipe");
        addCountRow<RecipeStep>("RecipeStep");
        addCountRow<RecipeChanges>("RecipeChanges");
        addCountRow<history::RecipeCategory>("history::RecipeCategory");
        addCountRow<history::RecipeHierarchy>("history::RecipeHierarchy");
        addCountRow<menu::RecipeCategory>("menu::RecipeCategory");
        addCountRow<menu::RecipeSubcategory>("menu::RecipeSubcategory");
        addCountRow<menu::RecipeChild>("menu::RecipeChild");
        addCountRow<menu::RecipeHierarchy>("menu::RecipeHierarchy");
        addCountRow<menu::StepModel>("menu::StepModel");
        addCountRow<menu::RecipeModel>("menu::RecipeModel");
        addCountRow<menu::CategoryModel>("menu::CategoryModel");
        addCountRow<menu::HierarchyItem>("menu::HierarchyItem");
        addCountRow<menu::CategoryChanges>("menu::CategoryChanges");
        addCountRow<HierarchyNode>("HierarchyNode");
        addCountRow<HierarchyNodeContent>("HierarchyNodeContent");
        addCountRow<Oven>("Oven");
        addCountRow<OvenSettings>("OvenSettings");
        addCountRow<Store>("Store");
        addCountRow<Region>("Region");
        addCountRow<RetailChain>("RetailChain");
        addCountRow<Role>("Role");
        addCountRow<User>("User");
        addCountRow<UserEvent>("UserEvent");
        addCountRow<DashboardExport>("DashboardExport");
        addCountRow<RecipeHistory>("RecipeHistory");
        addCountRow<AuthenticatedUser>("AuthenticatedUser");
    }

    void everyMemberIsInTheFieldList() {
        QFETCH(int, members);
        QFETCH(int, listed);
        // Only the numbers are compared: a sixth member added without a list entry gives 5 listed
        // against 6 members.
        QCOMPARE(listed, members);
    }

    // This table is shorter than the one above: RecipeChanges, CategoryChanges, HierarchyNode,
    // HierarchyNodeContent and AuthenticatedUser are checked by count only.
    void readerTakesBackEveryListedField_data() {
        QTest::addColumn<FieldCheck>("check");
        QTest::newRow("Recipe") << &readerKeepsEveryField<Recipe>;
        QTest::newRow("RecipeStep") << &readerKeepsEveryField<RecipeStep>;
        QTest::newRow("history::RecipeCategory") << &readerKeepsEveryField<history::RecipeCategory>;
        QTest::newRow("history::RecipeHierarchy")
            << &readerKeepsEveryField<history::RecipeHierarchy>;
        QTest::newRow("menu::RecipeCategory") << &readerKeepsEveryField<menu::RecipeCategory>;
        QTest::newRow("menu::RecipeSubcategory") << &readerKeepsEveryField<menu::RecipeSubcategory>;
        QTest::newRow("menu::RecipeChild") << &readerKeepsEveryField<menu::RecipeChild>;
        QTest::newRow("menu::RecipeHierarchy") << &readerKeepsEveryField<menu::RecipeHierarchy>;
        QTest::newRow("menu::StepModel") << &readerKeepsEveryField<menu::StepModel>;
        QTest::newRow("menu::RecipeModel") << &readerKeepsEveryField<menu::RecipeModel>;
        QTest::newRow("menu::CategoryModel") << &readerKeepsEveryField<menu::CategoryModel>;
        QTest::newRow("menu::HierarchyItem") << &readerKeepsEveryField<menu::HierarchyItem>;
        QTest::newRow("Oven") << &readerKeepsEveryField<Oven>;
        QTest::newRow("OvenSettings") << &readerKeepsEveryField<OvenSettings>;
        QTest::newRow("Store") << &readerKeepsEveryField<Store>;
        QTest::newRow("Region") << &readerKeepsEveryField<Region>;
        QTest::newRow("RetailChain") << &readerKeepsEveryField<RetailChain>;
        QTest::newRow("Role") << &readerKeepsEveryField<Role>;
        QTest::newRow("User") << &readerKeepsEveryField<User>;
        QTest::newRow("UserEvent") << &readerKeepsEveryField<UserEvent>;
        QTest::newRow("DashboardExport") << &readerKeepsEveryField<DashboardExport>;
        QTest::newRow("RecipeHistory") << &readerKeepsEveryField<RecipeHistory>;
    }

    void readerTakesBackEveryListedField() {
        QFETCH(FieldCheck, check);
        // Comparing with the empty text makes a failure print the reason, including the names of
        // the lost fields.
        QCOMPARE(check(), QString());
    }

private:
    // Stands outside the private slots so that Qt Test does not take it for a test.
    template <typename Record>
    static void addCountRow(const char* name) {
        // The casts match the int columns of the table, as Qt Test demands the exact column type.
        QTest::newRow(name) << int(memberCount<Record>()) << int(listedCount<Record>());
    }
};

// Runs without a GUI application; the moc output is included because the test class is defined in
// this source file.
QTEST_GUILESS_MAIN(TestRecordFields)
#include "tst_record_fields.moc"
